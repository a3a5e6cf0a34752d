#include "engine/render/gl/GlTextureCache.h"

#include <array>

#include "engine/render/Texture.h"

namespace engine {

GlTextureCache::GlTextureCache() : m_White(GlName::MakeTexture()) {
    constexpr std::array<std::uint8_t, 4> white{255, 255, 255, 255};
    glBindTexture(GL_TEXTURE_2D, m_White.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void GlTextureCache::ApplyFilter(const Texture& texture) {
    const GLint filter = texture.filterNearest() ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTextureCache::GpuTexture& GlTextureCache::CopyOf(const Texture& texture, std::uint64_t frame) {
    GpuTexture& gpu = m_Textures[&texture];
    if (gpu.source.expired()) {
        gpu = GpuTexture{};
        gpu.source = texture.lifetime();
    }
    gpu.lastUsedFrame = frame;
    return gpu;
}

GLuint GlTextureCache::Prepare(const Texture* texture, std::uint64_t frame, bool& uploaded) {
    uploaded = false;
    if (texture == nullptr) return m_White.get();
    GpuTexture& gpu = CopyOf(*texture, frame);
    if (texture->isRenderTarget()) {
        // Drawn by its camera earlier in the frame; one whose camera has not drawn yet is made empty.
        if (gpu.version != texture->version() || !gpu.framebuffer) MakeRenderTarget(*texture, gpu);
        return gpu.texture.get();
    }
    if (gpu.version == texture->version() && gpu.texture && !gpu.framebuffer) return gpu.texture.get();
    // Rows are tightly packed, bottom row first, as OpenGL reads them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gpu.version = texture->version();
    if (gpu.texture && !gpu.framebuffer && gpu.width == texture->width() && gpu.height == texture->height()) {
        // New pixels at the same size (a video's next picture): written into the storage already there.
        glBindTexture(GL_TEXTURE_2D, gpu.texture.get());
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture->width(), texture->height(), GL_RGBA,
                        GL_UNSIGNED_BYTE, texture->pixels().data());
        ApplyFilter(*texture);
        uploaded = true;
        return gpu.texture.get();
    }
    gpu.texture = GlName::MakeTexture();
    gpu.framebuffer = GlName();
    gpu.depth = GlName();
    gpu.width = texture->width();
    gpu.height = texture->height();
    glBindTexture(GL_TEXTURE_2D, gpu.texture.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture->pixels().data());
    ApplyFilter(*texture);
    uploaded = true;
    return gpu.texture.get();
}

GLuint GlTextureCache::Framebuffer(const Texture& target, std::uint64_t frame) {
    GpuTexture& gpu = CopyOf(target, frame);
    if (gpu.version != target.version() || !gpu.framebuffer) MakeRenderTarget(target, gpu);
    return gpu.framebuffer.get();
}

void GlTextureCache::MakeRenderTarget(const Texture& target, GpuTexture& gpu) const {
    gpu.texture = GlName::MakeTexture();
    glBindTexture(GL_TEXTURE_2D, gpu.texture.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.width(), target.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    ApplyFilter(target);
    gpu.depth = GlName::MakeRenderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, gpu.depth.get());
    // With a stencil, which the outline pass masks the outlined objects in.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target.width(), target.height());
    // Made in the middle of drawing another view perhaps: what that view has bound stays bound.
    GLint drawing = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
    const GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    gpu.framebuffer = GlName::MakeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.texture.get(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, gpu.depth.get());
    // Starts transparent black rather than whatever the memory held.
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
    if (scissored == GL_TRUE) glEnable(GL_SCISSOR_TEST);
    gpu.version = target.version();
}

void GlTextureCache::ForgetUnused(std::uint64_t frame) {
    std::erase_if(m_Textures, [frame](const auto& entry) {
        const GpuTexture& gpu = entry.second;
        if (gpu.source.expired()) return true;
        // A framebuffer holds a picture drawn on the GPU, which could not be uploaded again.
        if (gpu.framebuffer) return false;
        return gpu.lastUsedFrame + kFramesKeptUnused < frame;
    });
}

}  // namespace engine
