/*
 * Builds a shader program from one source text and passes uniform values and textures to it. The
 * text is compiled twice, behind a different prelude for each stage, and then linked with the
 * attribute locations that meshes use. ListUniforms then asks the driver for the active uniforms
 * and gives each sampler a texture unit of its own. From then on a uniform is known by its index,
 * and SetValues sends only values that have changed.
 */
#include "platform/graphics/GlProgram.h"

#include "base/object/ScopeExit.h"
#include "platform/graphics/GlMesh.h"
#include "platform/graphics/GlTexture.h"

#include <algorithm>
#include <epoxy/gl.h>

namespace Engine {

namespace {

constexpr int MAX_LOG_LENGTH = 2048;
constexpr int MAX_NAME_LENGTH = 128;
constexpr size_t MATRIX_COLUMNS = 4;

// The version line must come first in a shader, so the source must not have one. The source tells
// its stages apart by VERTEX and FRAGMENT, and a varying becomes an output of one and an input of
// the other.
constexpr const char* VERTEX_PRELUDE = "#version 300 es\n"
                                       "#define VERTEX\n"
                                       "#define varying out\n"
                                       "precision highp sampler2DShadow;\n";
constexpr const char* FRAGMENT_PRELUDE = "#version 300 es\n"
                                         "#define FRAGMENT\n"
                                         "#define varying in\n"
                                         "precision highp float;\n"
                                         "precision highp sampler2DShadow;\n";

void AttachStage(GLuint program, GLenum stage, const char* prelude, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    // Runs on a throw too. Once attached, the shader is only marked, and lives for as long as the
    // program holds it.
    const ScopeExit release([shader] { glDeleteShader(shader); });
    const char* const texts[] = {prelude, source.c_str()};
    glShaderSource(shader, std::size(texts), texts, nullptr);
    glCompileShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        char log[MAX_LOG_LENGTH] = "";
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        throw FormatError(log);
    }
    glAttachShader(program, shader);
}

void Link(GLuint program)
{
    // Locations take effect when a program is linked, so this must come first.
    GlMesh::NameAttributes(program);
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char log[MAX_LOG_LENGTH] = "";
        glGetProgramInfoLog(program, sizeof(log), nullptr, log);
        throw FormatError(log);
    }
}

} // namespace

GlProgram::GlProgram(GlContext& context, const std::string& source) : _context(&context), _program(glCreateProgram())
{
    try {
        AttachStage(_program, GL_VERTEX_SHADER, VERTEX_PRELUDE, source);
        AttachStage(_program, GL_FRAGMENT_SHADER, FRAGMENT_PRELUDE, source);
        Link(_program);
    } catch (const FormatError&) {
        // The destructor does not run for an object whose constructor throws, so the program is
        // deleted here.
        glDeleteProgram(_program);
        throw;
    }
    ListUniforms();
}

GlProgram::~GlProgram()
{
    if (_context) {
        // The driver keeps a program that is still current until another is used, so its name is
        // not given out again meanwhile.
        glDeleteProgram(_program);
    }
}

void GlProgram::SetValues(size_t uniform, std::span<const Vector4> values)
{
    Slot& slot = _slots[uniform];
    // Nothing is remembered before the first call, so the first values are always sent.
    if (values.empty() || std::ranges::equal(values, slot.values)) {
        return;
    }
    slot.values.assign(values.begin(), values.end());

    // The calls below write to whichever program is current.
    Use();
    // Vectors are read as consecutive floats. Smaller types take the leading components of the
    // first vector; only four-component vectors and matrices can be arrays.
    const float* numbers = &values.front().x;
    switch (slot.type) {
    case GL_FLOAT:
        glUniform1fv(slot.location, 1, numbers);
        break;
    case GL_FLOAT_VEC2:
        glUniform2fv(slot.location, 1, numbers);
        break;
    case GL_FLOAT_VEC3:
        glUniform3fv(slot.location, 1, numbers);
        break;
    case GL_FLOAT_VEC4:
        glUniform4fv(slot.location, static_cast<GLsizei>(values.size()), numbers);
        break;
    case GL_FLOAT_MAT4:
        // Each vector is a column, so eight vectors make two matrices.
        glUniformMatrix4fv(slot.location, static_cast<GLsizei>(values.size() / MATRIX_COLUMNS), GL_FALSE, numbers);
        break;
    }
}

void GlProgram::SetTexture(size_t uniform, GpuTexture& texture)
{
    // The sampler was told its unit in ListUniforms, so only the texture is bound here.
    static_cast<GlTexture&>(texture).BindToUnit(_slots[uniform].textureUnit);
}

void GlProgram::Use()
{
    // The record is shared through the context, so a switch made by another program is noticed.
    if (std::exchange(_context->currentProgram, _program) != _program) {
        glUseProgram(_program);
    }
}

void GlProgram::ListUniforms()
{
    Use();
    GLint count = 0;
    glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    for (GLint index = 0; index < count; ++index) {
        char name[MAX_NAME_LENGTH] = "";
        GLint length = 0;
        Slot slot;
        glGetActiveUniform(_program, index, sizeof(name), nullptr, &length, &slot.type, name);
        slot.location = glGetUniformLocation(_program, name);

        const bool isTexture = slot.type == GL_SAMPLER_2D || slot.type == GL_SAMPLER_2D_SHADOW;
        if (isTexture) {
            // Units count up from 0, while GlTexture uploads on unit 15, so up to 15 samplers stay
            // clear of it.
            slot.textureUnit = nextUnit++;
            glUniform1i(slot.location, slot.textureUnit);
        }
        const std::string listedName = name;
        // The driver lists an array under its first element: "name[0]" becomes "name", and a name
        // without a bracket stays whole. Both lists grow together, so one index serves both.
        _uniforms.push_back({listedName.substr(0, listedName.find('[')), isTexture});
        _slots.push_back(std::move(slot));
    }
}

} // namespace Engine
