/*
 * Gathers a frame's triangles in memory and replays them to WebGL2 when the frame ends. Begin
 * empties two lists, vertices and steps; Draw, DrawImage and Clear add to them; End uploads the
 * vertices and walks the steps. A step is a clear or a range of vertices sharing one texture, and
 * EndRun closes such a range. Textures do not wait for the end: DrawImage uploads an image when it
 * has no texture for it yet. Steps keep the order of the calls, since blending depends on it.
 */
#include "engine/backend/WebCanvasGl.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/draw/TextCache.h"

namespace eng {

namespace {

constexpr uint64_t kTextureKeepFrames = TextCache::kKeepFrames / 2;

// Pixels (y down) to clip space; texture rows are uploaded top first, so v runs down too.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 size;
in vec2 position;
in vec2 texel;
in vec4 color;
out vec2 uv;
out vec4 tint;
void main() {
  uv = texel;
  tint = color;
  gl_Position = vec4(position.x / size.x * 2.0 - 1.0, 1.0 - position.y / size.y * 2.0, 0.0, 1.0);
})";

// One program serves shapes and images: a shape samples the white texel, 1 in every channel, so
// its pixel is the vertex colour itself.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D image;
in vec2 uv;
in vec4 tint;
out vec4 pixel;
void main() { pixel = texture(image, uv) * tint; })";

// The log is read before the shader is deleted, since it goes with the shader; a log longer than
// 511 characters is cut.
GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("WebGL2 shader: ") + log);
  }
  return shader;
}

// `rowPixels` is the distance between rows in the source, which may exceed `width`. The new
// texture is left bound in place of whatever was bound before.
GLuint NewTexture(int width, int height, int rowPixels, const void* pixels) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  // No mipmaps are made, and the default minifying filter wants them: without this line the
  // texture would be incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rowPixels);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  return id;
}

bool Finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

// Only a refused context gives nullptr; a shader that does not compile or link throws through here
// from the constructor.
std::unique_ptr<WebCanvasGl> WebCanvasGl::Open(const std::string& selector) {
  EmscriptenWebGLContextAttributes attrs;
  emscripten_webgl_init_context_attributes(&attrs);
  attrs.majorVersion = 2;
  attrs.minorVersion = 0;
  attrs.alpha = false;  // the page behind never shows through
  attrs.depth = false;
  attrs.stencil = false;
  attrs.antialias = false;  // coverage by pixel centres, as the software path
  attrs.premultipliedAlpha = false;
  attrs.powerPreference = EM_WEBGL_POWER_PREFERENCE_LOW_POWER;
  attrs.enableExtensionsByDefault = false;  // plain WebGL2 draws all of it; asking for each costs the start
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(selector.c_str(), &attrs);
  if (context <= 0) return nullptr;
  return std::unique_ptr<WebCanvasGl>(new WebCanvasGl(context));
}

WebCanvasGl::WebCanvasGl(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context) : context_(context) {
  emscripten_webgl_make_context_current(context_);
  const GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  // Locations take effect at the link, so they are bound before it; 0, 1 and 2 are the indices the
  // vertex array uses below.
  glBindAttribLocation(program_, 0, "position");
  glBindAttribLocation(program_, 1, "texel");
  glBindAttribLocation(program_, 2, "color");
  glLinkProgram(program_);
  // Still attached, the shaders are only marked for deletion here and go with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) throw std::runtime_error("WebGL2: the drawing program does not link");
  glUseProgram(program_);
  sizeUniform_ = glGetUniformLocation(program_, "size");
  glUniform1i(glGetUniformLocation(program_, "image"), 0);

  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glEnableVertexAttribArray(0);
  // Each pointer call records the buffer bound at that moment. Buffer and vertex array then stay
  // bound, so End need not bind them.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  // Four bytes starting at r, normalised: 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));

  const uint8_t white[4] = {255, 255, 255, 255};
  white_ = NewTexture(1, 1, 1, white);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_BLEND);
  // Straight alpha: colour = src * a + dst * (1 - a), alpha = a + dst alpha * (1 - a).
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

// The program, the buffer and the textures belong to the context and go with it.
WebCanvasGl::~WebCanvasGl() { emscripten_webgl_destroy_context(context_); }

void WebCanvasGl::Begin(int width, int height) {
  width_ = width;
  height_ = height;
  ++frame_;
  vertices_.clear();
  steps_.clear();
  runStart_ = 0;
}

// Every call into WebGL crosses into JavaScript and is checked by the browser on its main thread,
// so the frame is drawn with as few as it takes: state set only when it changes, one upload.
void WebCanvasGl::End() {
  // What is left after the last image can only be shapes, so it is drawn with the white texel.
  EndRun(white_);
  emscripten_webgl_make_context_current(context_);
  if (viewWidth_ != width_ || viewHeight_ != height_) {
    viewWidth_ = width_;
    viewHeight_ = height_;
    glViewport(0, 0, width_, height_);
    glUniform2f(sizeUniform_, static_cast<float>(width_), static_cast<float>(height_));
  }
  const size_t bytes = vertices_.size() * sizeof(Vertex);
  // A vertex takes 20 bytes, so 1000 of them need 20000 and get a store of 30000; the next new
  // store comes beyond 1500 vertices.
  if (bytes > bufferBytes_) {
    bufferBytes_ = bytes + bytes / 2;  // room to grow without a new store every frame
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferBytes_), nullptr, GL_STREAM_DRAW);
  }
  if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
  // No texture has the id 0, so the first run binds its own, whatever NewTexture left bound during
  // the frame.
  unsigned bound = 0;
  for (const Step& step : steps_) {
    // EndRun adds no empty run, so a count of 0 can only be a clear.
    if (step.count == 0) {
      glClearColor(step.clear.r / 255.0f, step.clear.g / 255.0f, step.clear.b / 255.0f, step.clear.a / 255.0f);
      glClear(GL_COLOR_BUFFER_BIT);
      continue;
    }
    if (step.texture != bound) glBindTexture(GL_TEXTURE_2D, bound = step.texture);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(step.first), static_cast<GLsizei>(step.count));
  }
  // After the drawing, so no step still needs a texture that goes. `lastUsed` is at most `frame_`,
  // so the unsigned difference cannot wrap.
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frame_ - it->second.lastUsed > kTextureKeepFrames) {
      glDeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

// Joins the new run to the last step when both use the same texture. Nine shape vertices and then
// an image give the steps {0, 9, white} and {9, 6, image}; the same image drawn again right away
// makes the second {9, 12, image}. A clear has count 0 and is not extended.
void WebCanvasGl::EndRun(unsigned texture) {
  if (vertices_.size() == runStart_) return;
  Step* last = steps_.empty() ? nullptr : &steps_.back();
  if (last && last->count > 0 && last->texture == texture && last->first + last->count == runStart_)
    last->count = vertices_.size() - last->first;
  else
    steps_.push_back({runStart_, vertices_.size() - runStart_, texture, {}});
  runStart_ = vertices_.size();
}

// A clear covers all drawn before it.
void WebCanvasGl::Clear(SDL_Color color) {
  // Vertices gathered so far stay in the list, but no step refers to them any more; moving
  // `runStart_` keeps them out of the next run.
  runStart_ = vertices_.size();
  steps_.clear();
  steps_.push_back({runStart_, 0, 0, color});
}

// Adds to the open run without closing it; DrawImage or End closes it later. `points` and `colors`
// share one index, which must be valid in both. Leftover indices that make no full triangle are
// ignored, and one corner that is not finite drops its whole triangle.
void WebCanvasGl::Draw(const Mesh& mesh, const Affine2& toPixels) {
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    Vertex corner[3];
    bool finite = true;
    for (int k = 0; k < 3; ++k) {
      const int index = mesh.indices[i + k];
      const Vec2 p = toPixels.Apply(mesh.points[index]);
      const SDL_Color c = mesh.colors[index];
      finite = finite && Finite(p);
      corner[k] = {p.x, p.y, 0.5f, 0.5f, c.r, c.g, c.b, c.a};
    }
    if (finite) vertices_.insert(vertices_.end(), corner, corner + 3);
  }
}

// Corners run top left, top right, bottom right, bottom left. An image that is not drawn does not
// count as used, so its texture ages.
void WebCanvasGl::DrawImage(const SDL_Surface& image, const std::array<Vec2, 4>& corners, SDL_Color tint) {
  if (tint.a == 0 || image.w <= 0 || image.h <= 0) return;
  for (Vec2 p : corners)
    if (!Finite(p)) return;
  const float w = static_cast<float>(image.w), h = static_cast<float>(image.h);
  std::array<Vec2, 4> at = corners;
  const Vec2 u = corners[1] - corners[0], v = corners[3] - corners[0];
  // Edges equal to the image's own width and height mean no scaling or turning. A 40 x 10 image at
  // (12.3, 7.6) then moves to (12, 8), where texels fall on pixel centres and stay sharp.
  if (std::abs(u.x - w) < 1e-3f && std::abs(u.y) < 1e-3f && std::abs(v.x) < 1e-3f && std::abs(v.y - h) < 1e-3f) {
    const Vec2 snap{std::round(corners[0].x) - corners[0].x, std::round(corners[0].y) - corners[0].y};
    for (Vec2& p : at) p = p + snap;
  }
  // Asked for first because it may throw, while the lists are still untouched.
  const unsigned texture = TextureOf(image);
  // Shapes added earlier become their own step, so they are drawn under the image and not with its
  // texture.
  EndRun(white_);
  auto vertex = [&](int k, float s, float t) { return Vertex{at[k].x, at[k].y, s, t, tint.r, tint.g, tint.b, tint.a}; };
  const Vertex tl = vertex(0, 0, 0), tr = vertex(1, 1, 0), br = vertex(2, 1, 1), bl = vertex(3, 0, 1);
  vertices_.insert(vertices_.end(), {tl, tr, br, tl, br, bl});
  EndRun(texture);
}

// Finds a texture by the surface's address, so pixels changed after the upload are not seen. The
// pitch is in bytes, four to a pixel: 48 means rows 12 pixels apart, even for an image 10 wide.
unsigned WebCanvasGl::TextureOf(const SDL_Surface& image) {
  if (image.format->format != SDL_PIXELFORMAT_RGBA32) throw std::invalid_argument("images must be RGBA32 surfaces");
  auto it = textures_.find(&image);
  if (it == textures_.end())
    it = textures_.emplace(&image, Texture{NewTexture(image.w, image.h, image.pitch / 4, image.pixels), 0}).first;
  it->second.lastUsed = frame_;
  return it->second.id;
}

// Reads the current context at the size given to the last Begin, so it belongs right after End,
// before the browser has shown the frame and may drop its buffer.
std::vector<uint8_t> WebCanvasGl::ReadPixels() const {
  const size_t row = static_cast<size_t>(width_) * 4;
  std::vector<uint8_t> upsideDown(row * height_), pixels(row * height_);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
  // GL gives the bottom row first: with a height of 3, row 0 is taken from row 2.
  for (int y = 0; y < height_; ++y) std::memcpy(&pixels[y * row], &upsideDown[(height_ - 1 - y) * row], row);
  return pixels;
}

}  // namespace eng
