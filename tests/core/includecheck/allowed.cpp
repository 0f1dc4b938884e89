// What a core source may include.
#include "own.h"
#include <QString>
#include <QtCore/QList>
#include <qnamespace.h>
#include <vector>
