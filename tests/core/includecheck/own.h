// A header of the core folder itself.
#pragma once
