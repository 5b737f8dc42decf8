#include "engine/render/mesh.h"

#include <unordered_map>

#include "engine/render/gl/gl.h"

namespace keyhole::engine {

namespace {

constexpr float kWeldsPerUnit = 1000;

std::shared_ptr<gl::Geometry> Upload(const MeshData& data) {
    auto geometry = std::make_shared<gl::Geometry>(std::initializer_list<int>{3, 3, 2, 4});
    if (!data.indices.empty()) geometry->Upload(data.vertices, data.indices);
    return geometry;
}

std::uint64_t WeldKey(Vec3 position) {
    std::uint64_t key = 0;
    for (int axis = 0; axis < 3; ++axis) key = key << 21 | (std::lround(position[axis] * kWeldsPerUnit) & 0x1FFFFF);
    return key;
}

}  // namespace

void Mesh::Measure() const {
    if (!_bounds.empty()) return;
    for (const MeshPart& part : parts) _bounds.push_back(part.data.GetBounds());
    Bounds whole = parts.empty() ? Bounds() : _bounds[0];
    for (const Bounds& bounds : _bounds) whole.Include(bounds.min), whole.Include(bounds.max);
    _bounds.push_back(whole);
}

const Bounds& Mesh::GetBounds() const { return PartBounds(parts.size()); }

const Bounds& Mesh::PartBounds(std::size_t part) const {
    Measure();
    return _bounds[part];
}

const gl::Geometry& Mesh::PartGeometry(std::size_t part) const {
    _geometry.resize(parts.size());
    if (!_geometry[part]) _geometry[part] = Upload(parts[part].data);
    return *_geometry[part];
}

const gl::Geometry& Mesh::Hull() const {
    if (_hull) return *_hull;
    MeshData hull;
    std::unordered_map<std::uint64_t, std::uint32_t> welded;
    for (const MeshPart& part : parts) {
        if (part.material && part.material->blend != Blend::Solid) continue;
        std::vector<std::uint32_t> places;
        for (const Vertex& vertex : part.data.vertices) {
            const auto [found, isNew] = welded.try_emplace(WeldKey(vertex.position), hull.vertices.size());
            if (isNew) hull.Add({vertex.position, Vec3(0)});
            hull.vertices[found->second].normal += vertex.normal;
            places.push_back(found->second);
        }
        for (const std::uint32_t index : part.data.indices) hull.indices.push_back(places[index]);
    }
    for (Vertex& vertex : hull.vertices) vertex.normal = Normalized(vertex.normal);
    _hull = Upload(hull);
    return *_hull;
}

}  // namespace keyhole::engine
