#pragma once
#include <vector>

// The seven calls of a yorb: chirps, squawks, a trill, a croak, a whistle and a screech.
class YorbCalls {
public:
    static constexpr int Count = 7;
    static std::vector<float> call(int n); // 1 to 7
};
