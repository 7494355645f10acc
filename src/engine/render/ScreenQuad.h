// A shader that runs on every pixel of the viewport.
#pragma once

#include <string>

#include "engine/render/Gl.h"

namespace engine {

class ScreenQuad {
 public:
  // The fragment source is given "in vec2 uv", "uniform sampler2D source" and "out vec4 result".
  explicit ScreenQuad(const std::string& fragmentSource)
      : program_(kVertexSource, "in vec2 uv; uniform sampler2D source; out vec4 result;\n" + fragmentSource),
        noVertices_(gl::NewVertexArray()) {}

  const gl::Program& Use() const {
    program_.Use();
    return program_;
  }

  void Draw(const gl::Texture& source, const gl::Target& target) const {
    target.Bind();
    program_.Use();
    source.Bind();
    glBindVertexArray(noVertices_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }

 private:
  static constexpr const char* kVertexSource = R"(
    out vec2 uv;
    void main() {
      uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
      gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
    })";

  gl::Program program_;
  gl::Handle noVertices_;
};

}  // namespace engine
