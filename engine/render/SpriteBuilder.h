#pragma once
// SpriteBuilder: turns a sprite document (format in Sprite.h) into meshes and covering pieces.
// Bad content throws ContentError naming the shape.

#include "engine/render/Sprite.h"

#include <nlohmann/json.hpp>

namespace engine {

class SpriteBuilder {
public:
    SpriteBuilder(std::string name, std::filesystem::path dir) : name_(std::move(name)), dir_(std::move(dir)) {}
    std::shared_ptr<Sprite> build(const nlohmann::json& doc);

private:
    void addShape(const nlohmann::json& shape);
    void addImage(const nlohmann::json& shape);
    /// Appends a convex piece given in sprite pixels (colours and texture coordinates set).
    void addPiece(std::vector<RenderVertex>& corners, const std::shared_ptr<const Bitmap>& bitmap);

    std::string name_;
    std::filesystem::path dir_;
    std::shared_ptr<Sprite> sprite_;
    Vec2 sizePixels_;
};

} // namespace engine
