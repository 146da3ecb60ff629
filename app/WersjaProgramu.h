#pragma once
// The program's version, in one place: the application object carries it, and the build draws
// it into the loading indicator's picture.
#define QV_WERSJA_PROGRAMU "2026.7.3.5286"
