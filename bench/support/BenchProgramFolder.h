#pragma once
#include <QTemporaryDir>

// A fresh folder with the generated Graphics and Sounds, taken as the program's own while
// the object lives, so a bench that plays whole games never writes into the build folder.
class BenchProgramFolder {
public:
    BenchProgramFolder();
    ~BenchProgramFolder();

private:
    QTemporaryDir dir_;
};
