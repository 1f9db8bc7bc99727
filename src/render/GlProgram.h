#pragma once

#include <GL/glew.h>

#include <string>
#include <unordered_map>

#include "platform/math/MathTypes.h"

namespace mr {

// A linked GLSL 330 core program. Needs a current GL context for its whole life (the
// window's); freed with it.
class GlProgram {
public:
    // Throws std::runtime_error with the compiler's log, naming `name`.
    GlProgram(const std::string& name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(_program); }
    // The location of a uniform; -1 (ignored by GL) when the compiler dropped it. Asked of GL
    // once per name and kept: every draw sets several.
    GLint Uniform(const char* name) const;

    // The fragment stage of programs whose colour is worked out per vertex: it writes the
    // interpolated `vColor` as it is.
    static constexpr const char* VertexColorFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

    void Set(const char* name, float value) const { glUniform1f(Uniform(name), value); }
    void Set(const char* name, int value) const { glUniform1i(Uniform(name), value); }
    void Set(const char* name, const Vec2& value) const;
    void Set(const char* name, const Vec3& value) const;
    void Set(const char* name, const Vec4& value) const;
    void Set(const char* name, const Mat4& value) const;

private:
    GLuint _program = 0;
    mutable std::unordered_map<std::string, GLint> _uniforms;
};

}  // namespace mr
