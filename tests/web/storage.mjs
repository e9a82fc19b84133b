// The page's persistent storage as the browser keeps it: IndexedDB "/persistent", one entry a
// file under its full path.
export const kSaveFile = '/persistent/TinyTill/GameDataFile.bin';

// Runs in the page. 'names': the files kept; 'read': one file's bytes (null when it is not
// there); 'replace': puts bytes in place of one file's.
export function storage(page, action, name, bytes) {
  return page.evaluate(([action, name, bytes]) => new Promise((resolve, reject) => {
    const open = indexedDB.open('/persistent');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) return resolve(action === 'names' ? [] : null);
      const store = db.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
      if (action === 'names') {
        const keys = store.getAllKeys();
        keys.onsuccess = () => resolve(keys.result.map(String));
        return;
      }
      const get = store.get(name);
      get.onerror = () => reject(get.error);
      get.onsuccess = () => {
        const entry = get.result;
        if (action === 'read') return resolve(entry?.contents ? Array.from(entry.contents) : null);
        entry.contents = new Uint8Array(bytes);
        entry.timestamp = new Date();
        const put = store.put(entry, name);
        put.onsuccess = () => resolve(true);
        put.onerror = () => reject(put.error);
      };
    };
  }), [action, name, bytes]);
}
