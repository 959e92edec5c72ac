/*
 * Holds the registered extensions in one static vector, in insertion order, which is appended to,
 * cleared and read through references.
 */
#include "app/Extensions.h"

namespace {

std::vector<Extension>& list()
{
    static std::vector<Extension> all;
    return all;
}

} // namespace

void addExtension(Extension extension)
{
    list().push_back(std::move(extension));
}

void clearExtensions()
{
    list().clear();
}

const std::vector<Extension>& extensions()
{
    return list();
}
