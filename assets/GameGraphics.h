#pragma once
class AssetWriter;

// The pictures the game loads from its Graphics folder.
namespace GameGraphics {
void write(AssetWriter& writer);
}
