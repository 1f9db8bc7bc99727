#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace mr {

// The window or its GL context could not be made (no display, no OpenGL 3.3).
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    int Width = 1280;
    int Height = 720;
    bool Fullscreen = false;
    // Swap on the display's refresh; off for screenshots and benchmarks, which run flat out.
    bool VSync = true;
    std::string Title = "monster-runner";
};

// An SDL window with an OpenGL 3.3 core context made current on the calling thread, GLEW
// loaded. One per process: SDL's video subsystem starts with it and stops with it. Every GL
// object of the renderer must be freed before the window is.
class Window {
public:
    // Throws WindowError with SDL's or GLEW's reason (for example, no X display).
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The next pending event, or false when none is left. Close requests and size changes
    // are noted here before the event is handed on.
    bool NextEvent(SDL_Event& event);
    bool CloseRequested() const { return _closeRequested; }

    // The size of the drawable in pixels (what GL draws into and what the UI lays out for).
    int Width() const { return _width; }
    int Height() const { return _height; }
    // The size in SDL's window units, which mouse positions use (fewer than pixels on high
    // density screens).
    int UnitWidth() const { return _unitWidth; }
    int UnitHeight() const { return _unitHeight; }

    void Present();
    SDL_Window* Native() const { return _window; }

private:
    void UpdateDrawableSize();

    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    int _width = 0;
    int _height = 0;
    int _unitWidth = 0;
    int _unitHeight = 0;
    bool _closeRequested = false;
};

}  // namespace mr
