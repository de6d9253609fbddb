// Reading a deliverable's text through the `artifacts/get` route, once per path for the
// page's life. Only a text `content` is kept; a failure is a warning and is tried again the
// next time the viewer opens that path.

import { useEffect } from "react";

export type ArtifactFetcher = (route: string, options: { method: "POST"; body: string }) => Promise<unknown>;

export const ARTIFACT_READ_FAILED = "[control-room] artifact read failed";

/** The text of an artifact, or null when the reply carries none or the read failed. */
export async function readArtifact(fetcher: ArtifactFetcher, path: string): Promise<string | null> {
  try {
    const reply = await fetcher("artifacts/get", { method: "POST", body: JSON.stringify({ path }) });
    const content = (reply as { content?: unknown } | null)?.content;
    return typeof content === "string" ? content : null;
  } catch (error) {
    console.warn(ARTIFACT_READ_FAILED, error);
    return null;
  }
}

/**
 * Fills the cache for `path` when it has no entry; a reply that arrives after the viewer
 * moved to another path (or closed) is dropped.
 */
export function useArtifactLoad(
  fetcher: ArtifactFetcher,
  path: string | undefined,
  cached: boolean,
  store: (path: string, text: string) => void,
): void {
  useEffect(() => {
    if (!path || cached) return;
    let current = true;
    void readArtifact(fetcher, path).then((text) => {
      if (current && text !== null) store(path, text);
    });
    return () => {
      current = false;
    };
  }, [fetcher, path, cached, store]);
}
