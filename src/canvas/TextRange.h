#pragma once

// A range of characters of an object's text: where it starts and how many it covers.
struct TextRange
{
    int location = 0;
    int length = 0;

    bool operator==(const TextRange &other) const { return location == other.location && length == other.length; }
};
