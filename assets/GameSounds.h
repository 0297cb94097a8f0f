#pragma once
class AssetWriter;

// The wave files the game loads from its Sounds folder.
namespace GameSounds {
void write(AssetWriter& writer);
}
