#pragma once

#include "editor/framework/CDIB.h"

#include <memory>

namespace tonalith {

/// [any thread] The one decoded copy of the module's image with that number, which every view of every
/// editor shares. Never null: a missing image is an empty bitmap.
std::shared_ptr<CDIB> getCachedBitmap(int resourceId);

/// [any thread] Forgets every image. One that a view still holds lives as long as the view.
void clearBitmapCache();

/// Every editor has one of these, and the last to go clears the cache.
class BitmapCacheUser {
public:
    BitmapCacheUser();
    ~BitmapCacheUser();
    BitmapCacheUser(const BitmapCacheUser&) = delete;
    BitmapCacheUser& operator=(const BitmapCacheUser&) = delete;
};

} // namespace tonalith
