#pragma once
#include <QFont>
#include <QString>
#include <utility>
#include <vector>

// The windows were laid out at 120 dots per inch; fonts are sized in pixels on
// the same scale so that texts fit the labels they were laid out for.

// The face the layout names, which this system does not have.
inline constexpr const char* LayoutFace = "MS Sans Serif";

// Pixels for a point size at 120 dots per inch (7.8 pt is 13 px, 12 pt is 20 px).
int LayoutPixels(double points);

// Maps the layout's face to an installed sans-serif one; doing it again changes nothing.
void MapLayoutFonts();

// The layout's face at `points`, in pixels at 120 dots per inch.
QFont LayoutFont(double points, bool bold = false, bool underline = false);

// A text and the width in pixels it must fit in.
using TextRoom = std::pair<QString, int>;

// One font for texts that are read together: the layout's face at `points` where
// every text fits its room, or else the largest size at which all of them fit, in
// the layout's face or, where that is larger, in its condensed cut.
QFont LayoutFontFitting(double points, bool bold, const std::vector<TextRoom>& texts);
