/*
 * Returns the address of a function-local static, so every caller shares one object.
 */
#include "tasks/TaskEvents.h"

TTaskEvents* TaskEvents()
{
    static TTaskEvents events;
    return &events;
}
