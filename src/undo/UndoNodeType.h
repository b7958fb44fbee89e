#pragma once

#include <QtGlobal>

enum UndoNodeType : quint32 {
    UndoNodeTypeStep = 0,
    UndoNodeTypeBase = 1, // the first step of a history, which nothing undoes
};
