// driftwood-room: makes what the game needs from the rooms' authoring scenes, and shows them to their author.
#include <CLI/CLI.hpp>

#include "engine/Runtime.h"
#include "engine/os/Files.h"
#include "room/AuthoredRoom.h"
#include "room/Studio.h"

namespace room {
namespace {

using namespace engine;
using Path = std::filesystem::path;

constexpr int kPhotoSide = 256;
constexpr int kPortraitWidth = 800;
constexpr int kPortraitHeight = 640;
constexpr int kPortraitLevel = 1;
constexpr int kIconLevel = 2;
constexpr Pixel kShadowColor{0x23, 0x60, 0x7A};

void WritePng(const Path& file, const std::string& png) {
  if (!Files::Write(file, png)) throw std::runtime_error(file.string() + " cannot be written");
}

// The picture is taken by value, so the caller's portrait keeps its colours. Alpha is kept, and
// with it the shape and its soft edges.
Bitmap Silhouette(Bitmap picture) {
  for (Pixel& pixel : picture.pixels) pixel = {kShadowColor.r, kShadowColor.g, kShadowColor.b, pixel.a};
  return picture;
}

// The steps share one live scene and depend on their order: the styles are collected while the
// room is showing, the portrait is taken next, and the room is hidden last to clear the set for
// the studio.
void BuildRoom(int id, const Path& assets, Renderer& renderer) {
  const Path pictures = assets / "gameres" / "texture";
  const Path icons = pictures / "roomicon";
  AuthoredRoom room(id);
  room.ExportLayout(assets);
  const std::vector<Style> styles = room.Styles();

  // Styles has left its last level showing, so the portrait's level is set again.
  room.ShowLevel(kPortraitLevel);
  const Bitmap portrait = renderer.Photograph(room.CameraForPortrait(), kPortraitWidth, kPortraitHeight);
  WritePng(icons / fmt::format("room_{}.png", id), portrait.EncodePng());
  WritePng(icons / fmt::format("shadow_{}.png", id), Silhouette(portrait).EncodePng());

  // Hiding comes before the studio is made, or its own camera, light and subject would be switched
  // off too. The styles hold pointers to their models and materials, so they can still be
  // photographed.
  for (Node* top : Scenes::TopNodes()) top->SetActive(false);
  Studio studio(renderer);
  for (const Style& style : styles) {
    const std::string png = studio.Photograph(style.model, style.materials, kPhotoSide).EncodePng();
    WritePng(pictures / fmt::format("photo{}", id) / (style.photo + ".png"), png);
    // Each style gets a photo, but a task has a single icon, taken from one level. The same
    // picture is written under both icon names.
    if (style.level != kIconLevel) continue;
    WritePng(icons / (style.subject + ".png"), png);
    WritePng(icons / ("l_" + style.subject + ".png"), png);
  }
}

void Build(const Path& assets) {
  // The renderer's own size does not matter here, because each Photograph call brings the size it
  // wants.
  Renderer renderer(1, 1);
  // Ids must run from 1 without a gap: with scenes 1, 2 and 4, the loop stops at 3 and room 4 is
  // not built.
  for (int id = 1; AuthoredRoom::Exists(id); ++id) BuildRoom(id, assets, renderer);
}

// The defaults give the first room in its first style from the overview, and options that are left
// out keep them.
struct View {
  int room = 1;
  int level = 1;
  int area = -1;
};

void Shoot(const View& view, const Path& file) {
  AuthoredRoom room(view.room);
  room.ShowLevel(view.level);
  // The returned camera is not needed: Capture is given none, and relies on the scene's own having
  // been moved.
  room.CameraAt(view.area);
  WritePng(file, Renderer().Capture().EncodePng());
}

int Run(int argc, char** argv) {
  CLI::App app("Exports and photographs the rooms of Driftwood Inn.");
  app.require_subcommand(1);
  std::string output;
  room::View view;
  CLI::App* build = app.add_subcommand("build", "Writes every room's layout, style photos and task icons");
  build->add_option("folder", output, "The asset folder to write into")->required();
  CLI::App* shot = app.add_subcommand("shot", "Draws a room as the player sees it");
  shot->add_option("file", output, "The PNG file to write")->required();
  shot->add_option("--room", view.room, "The room's id");
  shot->add_option("--level", view.level, "0 for worn, 1 to 3 for a style")->check(CLI::Range(0, 3));
  shot->add_option("--area", view.area, "The area to look at, in place of the overview");
  // The macro returns from Run on a bad command line or a request for help, so the engine is not
  // started for either.
  CLI11_PARSE(app, argc, argv);

  engine::Runtime runtime;
  engine::Log::SetPrintedFrom(engine::LogType::Warning);
  const engine::Object listener;
  bool faulty = false;
  // Errors that the engine logs without throwing do not stop the work, but they are remembered and
  // make the exit status 1, so a build script notices them even when the files were written.
  // Subscribing comes before the commands run, so that their errors are heard.
  engine::Log::Subscribe(&listener,
                         [&](const engine::LogLine& line) { faulty |= line.type >= engine::LogType::Error; });
  if (*build) Build(output);
  if (*shot) Shoot(view, output);
  return faulty ? 1 : 0;
}

}  // namespace
}  // namespace room

int main(int argc, char** argv) {
  try {
    return room::Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "driftwood-room: {}\n", error.what());
    return 1;
  }
}
