// Owning wrappers for the few OpenGL ES objects that the renderer uses. Private to render/; each needs the
// context to be current for all of its life.
#pragma once

#include <GLES3/gl3.h>

#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "engine/assets/Bitmap.h"

namespace engine::gl {

// The name of a GL object, deleted with its owner.
class Handle {
 public:
  using Deleter = void (*)(GLuint);

  Handle() = default;
  Handle(GLuint id, Deleter deleter) : id_(id), deleter_(deleter) {}
  Handle(Handle&& other) noexcept : id_(std::exchange(other.id_, 0)), deleter_(other.deleter_) {}
  Handle& operator=(Handle other) noexcept {
    std::swap(id_, other.id_);
    std::swap(deleter_, other.deleter_);
    return *this;
  }
  ~Handle() {
    if (id_ != 0) deleter_(id_);
  }

  operator GLuint() const { return id_; }

 private:
  GLuint id_ = 0;
  Deleter deleter_ = nullptr;
};

Handle NewBuffer();
Handle NewFramebuffer();
Handle NewRenderbuffer();
Handle NewSampler();
Handle NewTexture();
Handle NewVertexArray();

// The state that every pass starts from: no tests, no culling, and blending off but set for premultiplied
// colours.
void ResetState();

class Program {
 public:
  // The sources come without their "#version" and default float precision lines. Throws std::runtime_error
  // with the compiler's message.
  Program(std::string_view vertexSource, std::string_view fragmentSource);

  void Use() const { glUseProgram(id_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  Handle id_;
};

// A GL object with a size in pixels.
class SizedObject {
 public:
  GLuint Id() const { return id_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 protected:
  SizedObject(Handle id, int width, int height) : id_(std::move(id)), width_(width), height_(height) {}

 private:
  Handle id_;
  int width_;
  int height_;
};

// Eight bits a channel, smoothly filtered and clamped at its edges.
class Texture : public SizedObject {
 public:
  Texture(int width, int height);
  explicit Texture(const Bitmap& bitmap);

  void Write(const Bitmap& bitmap, int x, int y);
  // Binds it and makes it repeat, as meshes need.
  void Repeat(int unit);
  void Bind(int unit = 0) const;
};

// A vertex array with its one interleaved buffer.
class Vertices {
 public:
  // Attribute i of the list is the shader's location i. Integer types arrive as floats from 0 to 1.
  struct Attribute {
    int count;
    GLenum type;
    size_t offset;
  };

  Vertices(size_t stride, std::initializer_list<Attribute> attributes);

  void Upload(std::span<const std::byte> bytes, GLenum usage = GL_STATIC_DRAW);
  void Bind() const { glBindVertexArray(array_); }

 private:
  Handle array_;
  Handle buffer_;
};

// A rectangle of a framebuffer to draw into.
struct Target {
  GLuint framebuffer = 0;
  int x = 0, y = 0, width = 0, height = 0;

  void Bind() const;  // with the viewport set to the rectangle
  Bitmap Read() const;
};

// A depth buffer, which framebuffers of its size or smaller can share when they are drawn in turn.
class DepthBuffer : public SizedObject {
 public:
  DepthBuffer(int width, int height);
};

// A texture to draw into, with a depth buffer if given one: that must be at least as large, and outlive it.
class Framebuffer {
 public:
  Framebuffer(int width, int height, const DepthBuffer* depth = nullptr);

  Target Whole() const { return {id_, 0, 0, color_.Width(), color_.Height()}; }
  const Texture& Color() const { return color_; }

 private:
  Texture color_;
  Handle id_;
};

}  // namespace engine::gl
