#include "editor/framework/BitmapCache.h"

#include <atomic>
#include <map>
#include <mutex>

namespace tonalith {
namespace {

// A host may destroy one instance on a thread of its choosing while another builds its window.
std::mutex cacheMutex;
std::map<int, std::shared_ptr<CDIB>> cache;
std::atomic<int> editorInstanceCount = 0;

} // namespace

std::shared_ptr<CDIB> getCachedBitmap(int resourceId)
{
    const std::scoped_lock lock(cacheMutex);
    std::shared_ptr<CDIB>& bitmap = cache[resourceId];
    if (!bitmap)
        bitmap = std::make_shared<CDIB>(resourceId);
    return bitmap;
}

void clearBitmapCache()
{
    const std::scoped_lock lock(cacheMutex);
    cache.clear();
}

BitmapCacheUser::BitmapCacheUser()
{
    ++editorInstanceCount;
}

BitmapCacheUser::~BitmapCacheUser()
{
    if (--editorInstanceCount == 0)
        clearBitmapCache();
}

} // namespace tonalith
