/*
 * Uploads models and textures to the graphics card on first use and finds them again by weak
 * pointers ordered by owner. An entry therefore does not keep its asset alive, and a new asset at
 * a reused address gets an entry of its own. DropUnused removes what has expired.
 */
#include "engine/render/MeshCache.h"

#include <cstddef>

namespace engine {

MeshCache::Geometry::Geometry(const Mesh& mesh)
    : vertices(sizeof(MeshVertex), {{3, GL_FLOAT, offsetof(MeshVertex, position)},
                                    {3, GL_FLOAT, offsetof(MeshVertex, normal)},
                                    {4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color)}}),
      indices(gl::NewBuffer()) {
  vertices.Upload(std::as_bytes(std::span(mesh.vertices)));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(mesh.indices).size_bytes()),
               mesh.indices.data(), GL_STATIC_DRAW);
}

void MeshCache::Draw(const ModelPtr& model) {
  const Mesh& mesh = model->GetMesh();
  // The buffers are built and filled only when the model has no entry yet.
  geometries_.try_emplace(model, mesh).first->second.vertices.Bind();
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices.size()), GL_UNSIGNED_INT, nullptr);
}

void MeshCache::Bind(const TexturePtr& texture, int unit) {
  if (!texture) return white_.Bind(unit);
  auto found = images_.find(texture);
  // A texture whose revision has moved on is rasterised again and replaces the old image.
  if (found == images_.end() || found->second.revision != texture->Revision()) {
    Image image{texture->Revision(), gl::Texture(texture->Rasterise(texture->Width(), texture->Height()))};
    image.texture.Repeat(unit);
    found = images_.insert_or_assign(texture, std::move(image)).first;
  }
  found->second.texture.Bind(unit);
}

void MeshCache::DropUnused() {
  const auto gone = [](const auto& entry) { return entry.first.expired(); };
  std::erase_if(geometries_, gone);
  std::erase_if(images_, gone);
}

}  // namespace engine
