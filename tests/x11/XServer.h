#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct xcb_connection_t;

// What the X server holds of a window's properties, read on a connection of the test's own,
// as a window manager or xprop would read them.
class XServer {
public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool connected() const;
    // The names in an ATOM list property; empty when the window has none.
    std::vector<std::string> atoms(uint32_t window, const char* property);
    // A WINDOW property; 0 when the window has none.
    uint32_t window(uint32_t window, const char* property);

private:
    uint32_t atom(const char* name);
    std::vector<uint32_t> values(uint32_t window, const char* property, uint32_t type);

    xcb_connection_t* connection_;
};
