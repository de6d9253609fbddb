// "Bring your own work": scan a path or the known harness folders for sessions, which the
// daemon stages on the bench, or save a provider key for future work.

import { useState } from "react";
import { errorMessage, postRoute } from "../../core/api";
import { controlRoomActions } from "../../core/store";
import { blankKeyText, CONNECT_PROVIDERS, CUSTOM_ENDPOINT_REFUSAL, keySavedText } from "./connect-providers";

export type WorkImportMode = "idle" | "connect" | "scanning" | "results" | "done";

export const SHOWN_STEP = 5;

export function useWorkImport() {
  const [mode, setMode] = useState<WorkImportMode>("idle");
  const [staged, setStaged] = useState<string[]>([]);
  const [shown, setShown] = useState(SHOWN_STEP);
  const [path, setPath] = useState("");
  const [provider, setProvider] = useState<string | null>(null);
  const [key, setKey] = useState("");
  const [error, setError] = useState<string | null>(null);
  const [success, setSuccess] = useState<string | null>(null);

  const scan = async (withPath: boolean) => {
    const source = withPath ? path.trim() : "";
    setError(null);
    setSuccess(null);
    setMode("scanning");
    try {
      const entries = await controlRoomActions.scanBench(source || undefined);
      setStaged(entries.flatMap((e) => (e && typeof (e as { id?: unknown }).id === "string" ? [(e as { id: string }).id] : [])));
      setShown(SHOWN_STEP);
      setMode("results");
    } catch (failure) {
      setError(errorMessage(failure));
      setMode("idle");
    }
  };

  const cancelConnect = () => {
    setProvider(null);
    setKey("");
    setMode("idle");
  };

  const saveKey = async () => {
    const choice = CONNECT_PROVIDERS.find((p) => p.id === provider);
    if (!choice) return;
    setError(null);
    setSuccess(null);
    if (!choice.credential) return setError(CUSTOM_ENDPOINT_REFUSAL);
    const value = key.trim();
    if (value === "") return setError(blankKeyText(choice.label));
    try {
      const reply = await postRoute<{ maskedKey?: unknown } | null>("settings/credentials/upsert", {
        framework: choice.id,
        envVar: choice.credential,
        value,
      });
      const masked = typeof reply?.maskedKey === "string" ? reply.maskedKey : "••••";
      setProvider(null);
      setKey("");
      setSuccess(keySavedText(choice.label, masked));
      setMode("idle");
    } catch (failure) {
      setError(errorMessage(failure));
    }
  };

  return {
    mode,
    staged,
    shown,
    path,
    provider,
    key,
    error,
    success,
    setPath,
    setProvider,
    setKey,
    scanPath: () => void scan(true),
    autoDetect: () => void scan(false),
    openConnect: () => {
      setError(null);
      setMode("connect");
    },
    cancelConnect,
    saveKey: () => void saveKey(),
    showMore: () => setShown((n) => n + SHOWN_STEP),
    back: () => setMode("idle"),
    finish: () => setMode("done"),
    importMore: () => {
      setStaged([]);
      setMode("idle");
    },
  };
}

export type WorkImport = ReturnType<typeof useWorkImport>;
