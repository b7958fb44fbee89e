#pragma once

#include <QtGlobal>

// What a canvas object shows; ObjectTypeAny only ever appears in queries.
enum ObjectType : quint32 {
    ObjectTypeText = 0,  // rich text
    ObjectTypeImage = 1, // a picture in a picture holder
    ObjectTypeAny = 2,
};
