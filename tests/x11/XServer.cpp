/*
 * Reads window properties from the X server over a connection of its own. Property names are first
 * turned into atoms, then values() fetches the raw 32-bit items, which atoms() turns back into
 * names and window() reduces to the first one.
 */
#include "XServer.h"

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

XServer::XServer() : connection_(xcb_connect(nullptr, nullptr)) {}

XServer::~XServer() { xcb_disconnect(connection_); }

// xcb_connect returns an object even when it fails, so the error state is asked for, not a null
// pointer.
bool XServer::connected() const { return xcb_connection_has_error(connection_) == 0; }

uint32_t XServer::atom(const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, uint16_t(std::strlen(name)), name), nullptr);
    const uint32_t atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
}

std::vector<uint32_t> XServer::values(uint32_t window, const char* property, uint32_t type)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, atom(property), type, 0, 1024), nullptr);
    std::vector<uint32_t> values;
    // A property that is absent or of another type comes back with a different type, and leaves
    // the list empty.
    if (reply && reply->format == 32 && reply->type == type) {
        const auto* first = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // The length is in bytes: 8 bytes make two values.
        values.assign(first, first + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

std::vector<std::string> XServer::atoms(uint32_t window, const char* property)
{
    std::vector<std::string> names;
    for (uint32_t value : values(window, property, XCB_ATOM_ATOM)) {
        xcb_get_atom_name_reply_t* reply =
            xcb_get_atom_name_reply(connection_, xcb_get_atom_name(connection_, value), nullptr);
        // The name is not null-terminated, so its length is passed along.
        if (reply)
            names.emplace_back(xcb_get_atom_name_name(reply), size_t(xcb_get_atom_name_name_length(reply)));
        std::free(reply);
    }
    return names;
}

uint32_t XServer::window(uint32_t window, const char* property)
{
    const std::vector<uint32_t> found = values(window, property, XCB_ATOM_WINDOW);
    return found.empty() ? 0 : found.front();
}
