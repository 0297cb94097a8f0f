#pragma once
class AssetWriter;

// The pictures compiled into the program for its windows, written to the resources folder.
namespace WindowPictures {
void write(AssetWriter& writer);
}
