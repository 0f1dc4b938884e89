// A control.
#pragma once
