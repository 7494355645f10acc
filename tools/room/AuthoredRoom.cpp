/*
 * Opens a room's authoring scene and draws from it the layout, the camera views and the styles to
 * photograph. The methods act on the live scene, so what is seen depends on the calls before:
 * Styles leaves the last level showing, and CameraForPortrait leaves the sea and the island
 * hidden. A caller therefore sets the level it wants after Styles and before taking a picture.
 * Pieces of the scene that are looked up and not found end the work with an exception that names
 * them.
 */
#include "room/AuthoredRoom.h"

#include "engine/os/Files.h"
#include "game/abbr/KivAnimHome.h"
#include "game/abbr/KivTaskPoint.h"
#include "game/map/editor/KivMapAbGroupEditor.h"

namespace room {

using namespace KivFramework;

namespace {

std::string SceneName(int id) {
  return fmt::format("author_{}", id);
}

// Turns a null lookup into an error that says what is absent, so callers can chain lookups without
// null checks of their own.
template <class T>
T& Needed(T* found, const std::string& what) {
  if (found == nullptr) throw std::runtime_error("the authoring scene has no " + what);
  return *found;
}

// A template is named after its subject and its style: "sofa_coastal".
Style TemplateStyle(const Node& group, int level) {
  const std::string where = fmt::format("model in {}/lv{}", group.name, level);
  const Node& look = Needed(group.Find(fmt::format("lv{}", level)), where);
  const auto& mesh = Needed(look.GetComponentInChildren<MeshRenderer>(), where);
  const std::string& name = mesh.GetNode()->name;
  // Studio dereferences the model to frame it, so an empty one is refused here, where the group
  // and level can still be named.
  Needed(mesh.model.get(), where);
  // The subject is all that stands before the last underscore: "arm_chair_coastal" gives
  // "arm_chair". A name without an underscore is its own subject.
  return {name.substr(0, name.rfind('_')), name, level, mesh.model, mesh.materials};
}

// A floor or a wall is shown as a sample of its material.
Style PlacedStyle(const Node& object, const std::string& path, int level) {
  const auto& mesh = Needed(object.GetComponent<MeshRenderer>(), "MeshRenderer on " + path);
  // The first style keeps the bare path as its photo's name and the others add their level:
  // "floor", "floor_2", "floor_3".
  const std::string photo = level == 1 ? path : fmt::format("{}_{}", path, level);
  return {path, photo, level, Model::Load("models/swatch"), mesh.materials};
}

}  // namespace

bool AuthoredRoom::Exists(int id) {
  return Assets::ReadText("scenes/" + SceneName(id)).has_value();
}

AuthoredRoom::AuthoredRoom(int id) : id_(id) {
  if (!Scenes::Load(SceneName(id))) throw std::runtime_error("the scene " + SceneName(id) + " does not load");
  editor_ = &Needed(KivMapAbGroupEditor::Map(), "KivMapAbEditor on a node \"Game\"");
}

void AuthoredRoom::ExportLayout(const std::filesystem::path& assets) {
  const TempFolder project;
  const auto text =
      editor_->Save(project.Path()) ? Files::Read(editor_->ExportFile(project.Path())) : std::nullopt;
  const auto file = assets / "map" / (editor_->JsonName + ".json");
  // The order matters: the text is parsed before it is written, so a layout that cannot be read
  // back does not replace the one in the asset folder.
  if (!text || !KivMapAbJson::Parse(editor_->JsonName, *text) || !Files::Write(file, *text)) {
    throw std::runtime_error(file.string() + " was not exported");
  }
}

Node& AuthoredRoom::Placed(const std::string& path) const {
  // Paths are relative to the room's own top node: "sea" in room 2 is looked up as "room2/sea".
  const std::string whole = fmt::format("room{}/{}", id_, path);
  return Needed(Scenes::Find(whole), whole);
}

void AuthoredRoom::ShowLevel(int level) {
  for (auto* group : editor_->groups_list->GetComponentsInChildren<KivMapAbGroupEditor>()) {
    group->SetLevel(level);
    const std::string& path = group->environmentPath;
    // A group with a path has its looks on a separate placed node, which must be switched along
    // with the group.
    if (!path.empty()) Needed(Placed(path).GetComponent<KivAnimHome>(), "looks for " + path).PlayIdle(level);
  }
}

Camera& AuthoredRoom::CameraAt(int area) {
  Camera& camera = Needed(editor_->camera->GetComponent<Camera>(), "Camera");
  if (area < 0) {
    editor_->camera->data.SetCamera(camera);
  } else {
    const Node& stop = Needed(editor_->taskpoint->Child(area), fmt::format("area {}", area));
    Needed(stop.GetComponent<KivTaskPoint>(), "KivTaskPoint on " + stop.name).data.SetCamera(camera);
  }
  return camera;
}

Camera& AuthoredRoom::CameraForPortrait() {
  constexpr float kFieldOfView = 37;
  Placed("sea").SetActive(false);
  Placed("island").SetActive(false);
  Camera& camera = CameraAt(-1);
  // Set after CameraAt, so that the overview's settings cannot replace it.
  camera.fieldOfView = kFieldOfView;
  return camera;
}

std::vector<Style> AuthoredRoom::Styles() {
  std::vector<Style> styles;
  // Level 0, the worn room, is no style and is passed over.
  for (int level = 1; level < KivMapAbGroupEditor::kLevelCount; ++level) {
    // The level must be showing before the groups are read, because PlacedStyle takes the
    // materials that the object wears at that moment.
    ShowLevel(level);
    for (const auto* group : editor_->groups_list->GetComponentsInChildren<KivMapAbGroupEditor>()) {
      const std::string& path = group->environmentPath;
      styles.push_back(path.empty() ? TemplateStyle(*group->GetNode(), level)
                                    : PlacedStyle(Placed(path), path, level));
    }
  }
  return styles;
}

}  // namespace room
