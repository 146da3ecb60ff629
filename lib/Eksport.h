#pragma once
// What libvivevodo.so exports: the library is built with hidden visibility, so only the
// classes and functions marked here are part of its interface.

#define VIVEVODO_API __attribute__((visibility("default")))
