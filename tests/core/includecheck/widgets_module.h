// A core header that names a widgets module header.
#pragma once
#include <QtWidgets/QWidget>
