// A mode.
#pragma once
