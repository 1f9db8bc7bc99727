/*
 * Owns the SDL window and its OpenGL context, and tracks close requests and the drawable size. The
 * constructor builds SDL, window, context and GL entry points in that order, each needing the one
 * before. Afterwards the caller drains NextEvent, which updates that state on the way, and shows
 * each finished frame with Present.
 */
#include "render/Window.h"

#include <GL/glew.h>

#include <string>

namespace mr {

namespace {

[[noreturn]] void Fail(const std::string& what) {
    // Copied before SDL_Quit, since later SDL calls may replace the message.
    std::string reason = SDL_GetError();
    SDL_Quit();
    throw WindowError(what + ": " + (reason.empty() ? std::string("unknown reason") : reason));
}

}  // namespace

Window::Window(const WindowOptions& options) {
    if (options.Width <= 0 || options.Height <= 0) {
        throw std::invalid_argument(
            "window size must be positive: " + std::to_string(options.Width) + "x" +
            std::to_string(options.Height));
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        Fail("cannot start SDL video");
    }
    // These take effect when the window and context are created, so they must be set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.Fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    _window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.Width, options.Height, flags);
    if (_window == nullptr) {
        Fail("cannot open the window");
    }
    _context = SDL_GL_CreateContext(_window);
    if (_context == nullptr) {
        // A throwing constructor runs no destructor, so each failure path releases what exists so
        // far.
        SDL_DestroyWindow(_window);
        Fail("cannot create an OpenGL 3.3 core context");
    }
    // Core profiles need GLEW's experimental switch to look up every entry point.
    glewExperimental = GL_TRUE;
    // Needs a current context, which SDL_GL_CreateContext has just made.
    GLenum glewStatus = glewInit();
    if (glewStatus != GLEW_OK) {
        std::string reason = reinterpret_cast<const char*>(glewGetErrorString(glewStatus));
        SDL_GL_DeleteContext(_context);
        SDL_DestroyWindow(_window);
        SDL_Quit();
        throw WindowError("cannot load OpenGL with GLEW: " + reason);
    }
    // glewInit may leave a harmless GL_INVALID_ENUM behind on core profiles.
    while (glGetError() != GL_NO_ERROR) {
    }
    SDL_GL_SetSwapInterval(options.VSync ? 1 : 0);
    UpdateDrawableSize();
}

Window::~Window() {
    // Reverse order of creation.
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_Quit();
}

// Each event is still passed to the caller; close and size events of other windows change nothing
// here.
bool Window::NextEvent(SDL_Event& event) {
    if (SDL_PollEvent(&event) == 0) {
        return false;
    }
    if (event.type == SDL_QUIT) {
        _closeRequested = true;
    } else if (event.type == SDL_WINDOWEVENT && event.window.windowID == SDL_GetWindowID(_window)) {
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            _closeRequested = true;
        } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            UpdateDrawableSize();
        }
    }
    return true;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
}

void Window::UpdateDrawableSize() {
    // Counts pixels, which on a high-DPI display can exceed the window's size in screen units.
    SDL_GL_GetDrawableSize(_window, &_width, &_height);
}

}  // namespace mr
