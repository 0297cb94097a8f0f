#pragma once
#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QSize>

// The pictures built into the program as resources (":/pictures/...").
// A missing one is a transparent picture of the size the layout gives it.
QPixmap BuiltInPicture(const char* resource, QSize size);

// The program's icon, in 16 and 32 pixels.
QIcon ProgramIcon();

// The pointing hand over the about box's links; the system's own hand if ours is missing.
QCursor HandCursor();
