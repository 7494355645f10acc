/*
 * Loads model descriptions by path, keeps them for sharing, and builds their triangles when first
 * asked. Load only parses, so a description that is valid JSON but a bad model is not noticed
 * until GetMesh.
 */
#include "engine/assets/Model.h"

#include <map>

#include "engine/assets/Assets.h"
#include "engine/assets/ModelBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessLocal.h"

namespace engine {
namespace {

ProcessLocal<std::map<std::string, ModelPtr, std::less<>>> loaded;

}  // namespace

ModelPtr Model::Load(std::string_view path) {
  if (const auto found = loaded->find(path); found != loaded->end()) return found->second;
  const std::string name(path);
  const auto text = Assets::ReadText(path);
  if (!text) throw JsonError("there is no model " + name);
  try {
    const auto model = std::make_shared<Model>(name, Json::Parse(*text));
    // Kept only once parsed, so a path that failed is read again next time.
    loaded->emplace(name, model);
    return model;
  } catch (const JsonError& error) {
    Json::ThrowInside("model " + name, error);
  }
}

const Mesh& Model::GetMesh() const {
  if (mesh_) return *mesh_;
  try {
    mesh_ = BuildMesh(description_);
  } catch (const JsonError& error) {
    Log::Error("Model " + name_ + ": " + error.what());
    // The empty mesh counts as built, so the error is logged once and not at each call.
    mesh_.emplace();
  }
  bounds_ = mesh_->GetBounds();
  return *mesh_;
}

const Bounds& Model::GetBounds() const {
  // This call fills in bounds_, which means nothing before it.
  GetMesh();
  return bounds_;
}

void FromJson(const Json& json, ModelPtr& value) {
  if (json.IsString()) {
    value = Model::Load(json.As<std::string>());
  } else if (json.IsObject()) {
    value = std::make_shared<Model>(json["name"].Or("written in place"), json);
  } else {
    json.ThrowExpected("a model or its path");
  }
}

}  // namespace engine
