/*
 * Creates, fills and binds the GL objects, whose names are held by Handles that delete them.
 * Shaders that do not build and incomplete framebuffers throw; other GL errors are not looked at
 * here. Creating or filling an object leaves it bound in the context, so code that draws has to
 * bind its own target, texture and vertices first.
 */
#include "engine/render/Gl.h"

#include <array>
#include <stdexcept>
#include <string>

namespace engine::gl {
namespace {

// GL makes and deletes names in arrays, so this asks for one. The functions are template arguments
// because a lambda that captured them would not convert to the plain pointer that Handle keeps.
template <auto Generate, auto Delete>
Handle New() {
  GLuint id = 0;
  Generate(1, &id);
  return Handle(id, [](GLuint old) { Delete(1, &old); });
}

// Shaders and programs are queried by functions of the same signatures, so one check serves both.
// A log longer than 2047 characters is cut.
void Check(GLuint id, GLenum status, decltype(glGetShaderiv) get, decltype(glGetShaderInfoLog) getLog) {
  GLint ok = GL_FALSE;
  get(id, status, &ok);
  if (ok == GL_TRUE) return;
  std::array<char, 2048> log{};
  getLog(id, log.size(), nullptr, log.data());
  throw std::runtime_error(std::string("A shader does not build: ") + log.data());
}

Handle Compile(GLenum kind, std::string_view source) {
  Handle shader(glCreateShader(kind), glDeleteShader);
  // "#version" has to be the first line, and fragment shaders have no default precision for
  // floats. The copy also ends in a null, which glShaderSource relies on when given no length.
  const std::string whole = "#version 300 es\nprecision highp float;\n" + std::string(source);
  const char* text = whole.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
  return shader;
}

// Changes the texture bound to the active unit, so a Bind must come first.
void SetSampling(GLint minify, GLint wrap) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

Handle NewBuffer() {
  return New<glGenBuffers, glDeleteBuffers>();
}
Handle NewFramebuffer() {
  return New<glGenFramebuffers, glDeleteFramebuffers>();
}
Handle NewRenderbuffer() {
  return New<glGenRenderbuffers, glDeleteRenderbuffers>();
}
Handle NewSampler() {
  return New<glGenSamplers, glDeleteSamplers>();
}
Handle NewTexture() {
  return New<glGenTextures, glDeleteTextures>();
}
Handle NewVertexArray() {
  return New<glGenVertexArrays, glDeleteVertexArrays>();
}

void ResetState() {
  for (const GLenum feature : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST}) glDisable(feature);
  // Source plus target times (1 - alpha): half-transparent red, stored as (0.5, 0, 0, 0.5), over
  // white gives (1, 0.5, 0.5).
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // The masks limit glClear as well as drawing, so a mask left off would keep old contents in
  // place.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource)
    : id_(glCreateProgram(), glDeleteProgram) {
  // The shader's Handle goes at the end of the statement, but GL keeps an attached shader until
  // the program is deleted.
  glAttachShader(id_, Compile(GL_VERTEX_SHADER, vertexSource));
  glAttachShader(id_, Compile(GL_FRAGMENT_SHADER, fragmentSource));
  glLinkProgram(id_);
  Check(id_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

Texture::Texture(int width, int height) : SizedObject(NewTexture(), width, height) {
  Bind();
  // Only reserves the memory; the pixels are undefined until written.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // GL's default minifying filter needs mipmaps, and without them the texture would count as
  // incomplete.
  SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
}

Texture::Texture(const Bitmap& bitmap) : Texture(bitmap.width, bitmap.height) {
  Write(bitmap, 0, 0);
}

// The rectangle must lie within the texture, or GL rejects the call and writes nothing. Four bytes
// a pixel fit GL's default row alignment at any width.
void Texture::Write(const Bitmap& bitmap, int x, int y) {
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  bitmap.pixels.data());
}

// The setting stays with the texture for its later uses too.
void Texture::Repeat(int unit) {
  Bind(unit);
  SetSampling(GL_LINEAR, GL_REPEAT);
}

void Texture::Bind(int unit) const {
  // The unit stays active afterwards, so later texture calls act on it.
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, Id());
}

Vertices::Vertices(size_t stride, std::initializer_list<Attribute> attributes)
    : array_(NewVertexArray()), buffer_(NewBuffer()) {
  // Must come first: the vertex array records the attributes set below, together with the buffer
  // each reads from.
  Bind();
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // Counts up along the list. Types other than GL_FLOAT are normalized, so a byte of 255 reaches
  // the shader as 1.0.
  GLuint location = 0;
  for (const Attribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    // With a buffer bound, GL takes the offset into it in the place of a pointer.
    glVertexAttribPointer(
        location++, attribute.count, attribute.type, attribute.type != GL_FLOAT, static_cast<GLsizei>(stride),
        reinterpret_cast<const void*>(attribute.offset));  // NOLINT(performance-no-int-to-ptr)
  }
}

void Vertices::Upload(std::span<const std::byte> bytes, GLenum usage) {
  // The vertex array does not remember this binding, so it is made anew. glBufferData then
  // replaces the whole storage, and sizes may differ between uploads.
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

void Target::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // The viewport does not limit glClear, which still covers the whole framebuffer.
  glViewport(x, y, width, height);
}

// The first row of the result is the bottom one, as GL counts rows upwards. The call waits for
// pending drawing and leaves the target bound.
Bitmap Target::Read() const {
  Bitmap bitmap(width, height);
  Bind();
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  return bitmap;
}

DepthBuffer::DepthBuffer(int width, int height) : SizedObject(NewRenderbuffer(), width, height) {
  glBindRenderbuffer(GL_RENDERBUFFER, Id());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
}

Framebuffer::Framebuffer(int width, int height, const DepthBuffer* depth)
    : color_(width, height), id_(NewFramebuffer()) {
  glBindFramebuffer(GL_FRAMEBUFFER, id_);
  // The framebuffer only refers to the texture; the color_ member keeps it alive.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.Id(), 0);
  // A larger depth buffer is allowed: drawing keeps to the smallest attachment.
  if (depth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth->Id());
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("The graphics driver cannot draw a picture of " + std::to_string(width) + "x" +
                             std::to_string(height));
  }
}

}  // namespace engine::gl
