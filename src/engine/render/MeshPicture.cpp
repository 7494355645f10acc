/*
 * Builds up mean_ from shifted paintings of one scene and copies it to the target. Restart begins
 * anew when the scene or the size differs, AddPainting blends one more painting in, and paintings_
 * carries the progress from call to call.
 */
#include "engine/render/MeshPicture.h"

#include "engine/core/Text.h"

namespace engine {
namespace {

// The view's shifts share no row or column of a pixel; the shadow's lie on a ring. The first is none.
const std::array<MeshPainter::Jitter, 8> kJitters{{
    {{0, 0}, {0, 0}},
    {{-0.25f, 0.375f}, {1.6f, 0}},
    {{0.25f, -0.375f}, {-1.44f, 0.69f}},
    {{-0.375f, -0.25f}, {1, -1.25f}},
    {{0.375f, 0.25f}, {-0.36f, 1.56f}},
    {{-0.125f, -0.5f}, {-0.36f, -1.56f}},
    {{0.125f, 0.125f}, {1, 1.25f}},
    {{0.5f, -0.125f}, {-1.44f, -0.69f}},
}};

bool DrawsInSoftware() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return Contains(name, "llvmpipe") || Contains(name, "softpipe") || Contains(name, "SwiftShader");
}

}  // namespace

MeshPicture::MeshPicture()
    : copy_("void main() { result = texture(source, uv); }"), inSoftware_(DrawsInSoftware()) {}

int MeshPicture::Draw(MeshScene scene, const gl::Target& target, bool blend, bool settled) {
  const bool hurried = inSoftware_ && !settled;
  // Restart stands first in the condition because it must run, and take over the scene, even when
  // no draft is wanted.
  const bool drafted = Restart(std::move(scene), target.width, target.height) && hurried;
  // A draft leaves paintings_ at 0, so the next call with the same scene begins the mean.
  int calls = drafted ? painter_.Paint(scene_, draft_->Whole(), {}) : 0;
  while (!drafted && paintings_ < kJitters.size()) {
    calls += AddPainting();
    if (hurried) break;
  }
  if (blend) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glDisable(GL_BLEND);
  }
  copy_.Draw((drafted ? draft_ : mean_)->Color(), target);
  return calls + 1;
}

// False, and nothing happens, when the picture is already of that scene.
bool MeshPicture::Restart(MeshScene scene, int width, int height) {
  if (!mean_ || mean_->Color().Width() != width || mean_->Color().Height() != height) {
    // These go before the depth buffer they were given a pointer to.
    mean_.reset();
    latest_.reset();
    draft_.reset();
    depth_.emplace(width, height);
    mean_.emplace(width, height, &*depth_);
    latest_.emplace(width, height, &*depth_);
    draft_.emplace(width - width / 3, height - height / 3, &*depth_);
  } else if (scene == scene_) {
    return false;
  }
  scene_ = std::move(scene);
  paintings_ = 0;
  return true;
}

int MeshPicture::AddPainting() {
  const MeshPainter::Jitter& jitter = kJitters[paintings_++];
  if (paintings_ == 1) return painter_.Paint(scene_, mean_->Whole(), jitter);
  const int calls = painter_.Paint(scene_, latest_->Whole(), jitter);
  glEnable(GL_BLEND);
  // Painting n gets the weight 1 / n, which keeps all equal: the third adds a third of itself to
  // two thirds of the mean.
  glBlendColor(0, 0, 0, 1.f / static_cast<float>(paintings_));
  glBlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
  copy_.Draw(latest_->Color(), mean_->Whole());
  return calls + 1;
}

}  // namespace engine
