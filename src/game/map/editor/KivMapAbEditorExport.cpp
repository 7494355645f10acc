// The half of KivMapAbEditor that writes the layout file.
#include <fmt/chrono.h>

#include "engine/os/Clock.h"
#include "engine/os/Files.h"
#include "game/abbr/KivTaskPoint.h"
#include "game/common/Hux.h"
#include "game/map/editor/KivMapAbEditor.h"
#include "game/map/editor/KivMapAbGroupEditor.h"

namespace KivFramework {
namespace {

// Keeps full precision, for the camera data and the stops; node transforms go through Rounded
// instead.
Json Exact(Vec3 point) {
  return Json::Array({point.x, point.y, point.z});
}

// An empty array stands for the usual value. The comparison comes before rounding, so a scale of
// 1.0001 is still written out, as three ones.
Json RoundedUnless(Vec3 value, float usual) {
  return value == Vec3(usual) ? Json::Array() : KivMapAbEditor::Rounded(value);
}

Json Area(Json markerPosition, const KivCameraData& data) {
  const Json point = Json::Object({{"cp", Exact(data.cameraPosition)},
                                   {"cr", Exact(data.cameraRotation)},
                                   {"ra", static_cast<int>(data.rotationAxis)},
                                   {"minrx", data.minRotationX},
                                   {"maxrx", data.maxRotationX},
                                   {"minry", data.minRotationY},
                                   {"maxry", data.maxRotationY},
                                   {"cs", data.canScale},
                                   {"mins", data.minScale},
                                   {"maxs", data.maxScale}});
  return Json::Object({{"pos", std::move(markerPosition)}, {"point", point}});
}

Json ResourceList(const std::vector<std::pair<std::string, int>>& table) {
  Json list = Json::Array();
  // Entries such as "wall:3" tie a name to the id that the nodes carry in "rid".
  for (const auto& [name, id] : table) list.Push(fmt::format("{}:{}", name, id));
  return list;
}

// A missing material or texture gives an empty name rather than an error.
std::string TextureName(const MaterialPtr& material, std::string_view property) {
  const TexturePtr texture = material ? material->GetTexture(property) : nullptr;
  return texture ? texture->name : "";
}

}  // namespace

std::filesystem::path KivMapAbEditor::ExportFile(const std::filesystem::path& dataFolder) const {
  return dataFolder / "Resources" / "map" / (JsonName + ".json");
}

bool KivMapAbEditor::Save(const std::filesystem::path& dataFolder) {
  *instance_ = this;
  // Both sets cover a single export; left filled, they would make every group of a second Save
  // look like a duplicate. The resource tables are kept on purpose of stable ids.
  groupIds_.clear();
  taskIds_.clear();
  RefrushMapSize();
  try {
    const auto file = ExportFile(dataFolder);
    // Export runs before Write is called, so when it throws, an existing file is left untouched.
    if (!Files::Write(file, Export().Dump())) throw std::runtime_error(file.string() + " cannot be written");
  } catch (const std::runtime_error& error) {
    Hux::Error(fmt::format("KivMapAbEditor cannot export {}: {}", JsonName, error.what()));
    return false;
  }
  Hux::Log("KivMapAbEditor Save Finish: room: " + JsonName);
  return true;
}

Json KivMapAbEditor::Export() {
  const Node* start = Scenes::Find(kStartMarker);
  if (start == nullptr) throw std::runtime_error(fmt::format("there is no node \"{}\"", kStartMarker));
  // gmtime applies no time zone, so the stamp shows the seconds just as LocalSeconds returns them.
  const std::string now = fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(Clock::LocalSeconds()));
  Json out = Json::Object({{"tm", now}, {"ver", "0.1"}});
  JsonWritePos(out, "fp", *start);
  Json groups = Json::Array();
  for (const Node* child : groups_list->Children()) {
    // Saving the groups also fills the resource tables, so this loop has to run before the three
    // lists are written below. Children without the group component are passed over.
    if (auto* group = child->GetComponent<KivMapAbGroupEditor>()) group->Save(groups);
  }
  out.Set("datas", std::move(groups));
  WriteResAreaPos(out);
  out.Set("prefab", ResourceList(resTemplate_));
  out.Set("texture", ResourceList(resTextures_));
  out.Set("material", ResourceList(resMaterial_));
  WritePath(out);
  return out;
}

void KivMapAbEditor::WriteResAreaPos(Json& out) const {
  Json areas = Json::Array();
  for (const Node* child : taskpoint->Children()) {
    const auto* stop = child->GetComponent<KivTaskPoint>();
    // One stop without its component ends the whole export; Save catches this and returns false.
    if (stop == nullptr) throw std::runtime_error(child->Path() + " has no KivTaskPoint");
    areas.Push(Area(Exact(child->WorldPosition()), stop->data));
  }
  // The room camera comes last, with an empty "pos", so three stops give four entries.
  areas.Push(Area(Json::Array(), camera->data));
  out.Set("apos", std::move(areas));
}

void KivMapAbEditor::WritePath(Json& out) const {
  Json paths = Json::Object();
  for (const Node* flight : path->Children()) {
    Json numbers = Json::Array();
    for (const Node* point : flight->Children()) {
      const Vec3 at = point->WorldPosition();
      // Points are flattened into one list: two points make six numbers, three to a point.
      numbers.Push(at.x).Push(at.y).Push(at.z);
    }
    paths.Set(flight->name, std::move(numbers));
  }
  out.Set("path", Json::Array({paths}));
}

int KivMapAbEditor::IdIn(ResourceTable& table, const std::string& name) {
  const auto found = std::ranges::find(table, name, &ResourceTable::value_type::first);
  // The three tables share one counter, so an id is unique across all of them: a texture, a
  // template and another texture get 1, 2 and 3. The first id is 1.
  return found != table.end() ? found->second : table.emplace_back(name, ++resId_).second;
}

Json KivMapAbEditor::Rounded(Vec3 point) {
  // Adding zero turns a negative zero into a plain one.
  const auto round = [](double number) { return std::nearbyint(number * 1000) / 1000 + 0.0; };
  return Json::Array({round(point.x), round(point.y), round(point.z)});
}

void KivMapAbEditor::JsonWritePos(Json& out, std::string_view key, const Node& node) {
  out.Set(key, Rounded(node.WorldPosition()));
  const auto* sprite = node.GetComponent<SpriteRenderer>();
  if (sprite != nullptr && (sprite->flipX || sprite->flipY)) {
    // Written only when an axis is flipped, so a reader must take a missing "flip" as none.
    out.Set("flip", Json::Array({sprite->flipX ? 1 : 0, sprite->flipY ? 1 : 0}));
  }
}

void KivMapAbEditor::JsonWriteAngel(Json& out, std::string_view key, const Node& node) {
  out.Set(key, RoundedUnless(node.WorldEuler(), 0));
}

void KivMapAbEditor::JsonWriteScale(Json& out, std::string_view key, const Node& node) {
  out.Set(key, RoundedUnless(node.WorldScale(), 1));
}

void KivMapAbEditor::JsonWriteMaterial(Json& out, std::string_view key, const Node& node) {
  Json names = Json::Array();
  if (const auto* renderer = node.GetComponent<MeshRenderer>()) {
    for (const MaterialPtr& material : renderer->materials) {
      const std::string main = TextureName(material, Material::kMainTex);
      const std::string heights = TextureName(material, "_ParallaxMap");
      Hux::Log("name—albedo;   " + main);
      Hux::Log("name-heightm;   " + heights);
      // Every material adds exactly two names, empty ones included, so material k is found at 2k
      // and 2k + 1.
      names.Push(main).Push(heights);
    }
  }
  out.Set(key, std::move(names));
}

void KivMapAbEditor::JsonWriterRes(Json& out, const Node& node) {
  const auto* renderer = node.GetComponent<SpriteRenderer>();
  // A node without a sprite renderer counts as a template and is listed under its node name.
  if (renderer == nullptr) {
    out.Set("rid", GetResTemplateId(node));
    return;
  }
  const std::string name = renderer->sprite ? renderer->sprite->GetTexture()->name : "";
  // A renderer without a picture still gets an id, under a name that shows in the texture list
  // which node lacks it.
  out.Set("rid", GetResId(name.empty() ? node.name + " sprite is null" : name));
  // The building layer is the default and is left out; other layers are written as a number in
  // "s".
  if (renderer->sortingLayer != KivGameCommon::MapLayerBuilding) {
    out.Set("s", static_cast<int>(KivGameCommon::GetMapSortFromName(renderer->sortingLayer)));
  }
}

}  // namespace KivFramework
