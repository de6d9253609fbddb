// The owner's own harness keys: read masked once when the page opens, saved and removed
// through the native credential store. Keys leave the page only toward that store and
// come back masked.

import { useCallback, useEffect, useState } from "react";
import { failureText, fetchRoute } from "../../core/api";
import type { HarnessEntry } from "./harness-catalogue";
import { savedKeysFrom, withoutVariable, type SavedKeys } from "./harness-values";

export const READ_FAILED = "Could not read saved harness keys.";
export const SAVE_FAILED = "Could not save harness key.";
export const REMOVE_FAILED = "Could not remove harness key.";

const post = (body: unknown) => ({ method: "POST", body: JSON.stringify(body) });

export interface HarnessKeys {
  saved: SavedKeys;
  /** Resolves true when the key was saved. */
  save(entry: HarnessEntry, typed: string): Promise<boolean>;
  remove(entry: HarnessEntry): Promise<void>;
}

export function useHarnessKeys(setError: (text: string | null) => void): HarnessKeys {
  const [saved, setSaved] = useState<SavedKeys>({});

  useEffect(() => {
    let open = true;
    fetchRoute("settings/credentials").then(
      (reply) => open && setSaved(savedKeysFrom(reply)),
      () => open && setError(READ_FAILED),
    );
    return () => {
      open = false;
    };
  }, [setError]);

  const save = useCallback(
    async (entry: HarnessEntry, typed: string) => {
      const value = typed.trim();
      if (!entry.keyVariable || value === "") return false;
      setError(null);
      try {
        const reply = (await fetchRoute(
          "settings/credentials/upsert",
          post({ framework: entry.id, envVar: entry.keyVariable, value }),
        )) as {
          maskedKey?: unknown;
        } | null;
        const masked = typeof reply?.maskedKey === "string" ? reply.maskedKey : "••••";
        setSaved((s) => ({ ...s, [entry.id]: masked }));
        return true;
      } catch (error) {
        setError(failureText(error, SAVE_FAILED));
        return false;
      }
    },
    [setError],
  );

  const remove = useCallback(
    async (entry: HarnessEntry) => {
      if (!entry.keyVariable) return;
      const variable = entry.keyVariable;
      setError(null);
      try {
        await fetchRoute("settings/credentials/remove", post({ framework: entry.id, envVar: variable }));
        setSaved((s) => withoutVariable(s, variable));
      } catch (error) {
        setError(failureText(error, REMOVE_FAILED));
      }
    },
    [setError],
  );

  return { saved, save, remove };
}
