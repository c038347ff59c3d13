#pragma once
// An opaque picture (a read frame: the captured burger scene) kept run-length coded: runs of
// one colour up to 255 pixels long, a byte for the length and three for the colour. Its 24-bit
// pixels are made again when read and let go with ReleasePixels, so between its reads it holds
// a tenth or so of its size. A picture whose runs would not halve it stays a plain 24-bit copy.
#include <memory>

class Texture;

std::shared_ptr<Texture> PackedOpaqueCopy(const Texture& picture);
/// The drawn frame's `width` × `height` pixels from its bottom-left corner, read a band of rows
/// at a time straight into runs, so the whole frame is never held unpacked; nullptr when no
/// frame can be read.
std::shared_ptr<Texture> PackedFrame(int width, int height);
