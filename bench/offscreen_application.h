#pragma once

class TApplication;

// The one application object of the window benchmarks, on Qt's offscreen
// platform unless QT_QPA_PLATFORM names another; made on first use.
TApplication& OffscreenApplication();
