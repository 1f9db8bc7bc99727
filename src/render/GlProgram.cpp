/*
 * Builds a GL program from two shader sources and sets its uniforms by name. The constructor
 * compiles the vertex stage, then the fragment stage, links them and throws with GL's log at the
 * first step that fails. Each Set goes through Uniform, which remembers locations in a map. GL
 * writes a uniform to the program in use, so Use must come before Set.
 */
#include "render/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>

#include <stdexcept>
#include <vector>

namespace mr {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // GL counts the closing zero in the length and reports 0 when there is no log. The one zeroed
    // byte then still makes a valid empty string.
    std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return text.data();
}

GLuint Compile(const std::string& name, GLenum stage, const char* source) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::string log = InfoLog(shader, false);
        // The log is read first, since it goes with the shader.
        glDeleteShader(shader);
        throw std::runtime_error("shader '" + name + "' (" +
                                 (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 ") does not compile: " + log);
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const std::string& name, const char* vertexSource,
                     const char* fragmentSource) {
    GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // A constructor that throws never reaches the destructor, so the vertex shader has to be
        // freed here.
        glDeleteShader(vertex);
        throw;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    // The shaders are still attached, so GL only marks them and frees them along with the program,
    // whether or not it linked.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::string log = InfoLog(_program, true);
        glDeleteProgram(_program);
        throw std::runtime_error("shader '" + name + "' does not link: " + log);
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(_program);
}

GLint GlProgram::Uniform(const char* name) const {
    auto found = _uniforms.find(name);
    if (found == _uniforms.end()) {
        // A location of -1 is stored too, so a dropped uniform is not asked for again.
        found = _uniforms.emplace(name, glGetUniformLocation(_program, name)).first;
    }
    return found->second;
}

void GlProgram::Set(const char* name, const Vec2& value) const {
    glUniform2fv(Uniform(name), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* name, const Vec3& value) const {
    glUniform3fv(Uniform(name), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* name, const Vec4& value) const {
    glUniform4fv(Uniform(name), 1, glm::value_ptr(value));
}
void GlProgram::Set(const char* name, const Mat4& value) const {
    // glm keeps matrices column by column as GL expects, hence no transpose.
    glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace mr
