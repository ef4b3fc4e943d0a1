/*
 * Keeps a mesh's vertices and indices in OpenGL buffers and draws ranges of them. One table
 * describes the vertex layout: the constructor records it in a vertex array, and NameAttributes
 * gives the same locations to a program before it is linked, so any mesh fits any such program.
 * Upload replaces the contents of both buffers, and Draw needs only to bind the vertex array
 * again.
 */
#include "platform/graphics/GlMesh.h"

#include <cstddef>
#include <epoxy/gl.h>

namespace Engine {

namespace {

struct Attribute
{
    const char* name;
    int floatCount;
    size_t offset;
};

// An entry's position here is its attribute location. Each field must consist of as many floats as
// its entry says.
constexpr Attribute ATTRIBUTES[] = {
    {"aPosition", 3, offsetof(Vertex, position)},
    {"aColor", 4, offsetof(Vertex, color)},
    {"aUv", 2, offsetof(Vertex, uv)},
    {"aUv2", 2, offsetof(Vertex, uv2)},
    {"aNormal", 3, offsetof(Vertex, normal)},
    {"aBone", 1, offsetof(Vertex, bone)},
    {"aGlow", 1, offsetof(Vertex, glow)},
    {"aMask", 1, offsetof(Vertex, mask)},
};

// With a buffer bound, OpenGL reads its pointer arguments as byte offsets into that buffer.
const void* BufferOffset(size_t bytes)
{
    return reinterpret_cast<const void*>(bytes);
}

} // namespace

GlMesh::GlMesh(GlContext& context) : _context(&context)
{
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);

    // Bound first, because it records the index buffer and the attributes set below. Each
    // attribute also remembers the vertex buffer bound at the time it is described.
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    for (GLuint location = 0; location < std::size(ATTRIBUTES); ++location) {
        const Attribute& attribute = ATTRIBUTES[location];
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.floatCount, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              BufferOffset(attribute.offset));
    }
}

GlMesh::~GlMesh()
{
    if (_context) {
        glDeleteVertexArrays(1, &_vertexArray);
        glDeleteBuffers(1, &_vertexBuffer);
        glDeleteBuffers(1, &_indexBuffer);
    }
}

void GlMesh::NameAttributes(unsigned program)
{
    // Names that a program does not use are ignored.
    for (GLuint location = 0; location < std::size(ATTRIBUTES); ++location) {
        glBindAttribLocation(program, location, ATTRIBUTES[location].name);
    }
}

void GlMesh::Upload(std::span<const Vertex> vertices, std::span<const uint32_t> indices)
{
    // A mesh that has changed once is likely to change again.
    const GLenum usage = std::exchange(_wasUploaded, true) ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBindVertexArray(_vertexArray);
    // The vertex array brings back the index buffer but not this binding, so it is made by hand.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void GlMesh::Draw(Topology topology, IndexRange indices) const
{
    glBindVertexArray(_vertexArray);
    // The offset is in bytes: a range that starts at index 6 begins at byte 24.
    glDrawElements(topology == Topology::LINES ? GL_LINES : GL_TRIANGLES, static_cast<GLsizei>(indices.count),
                   GL_UNSIGNED_INT, BufferOffset(indices.first * sizeof(uint32_t)));
}

} // namespace Engine
