// "Past chats": scan for local chat sessions page by page, keep up to five picked across
// pages, and create a new project from them.

import { useRef, useState } from "react";
import { errorMessage, postRoute } from "../../core/api";
import { getInstallId } from "../../core/planning/first-work";
import { ProjectOpener, VALUES_CHANGED_NOTE, windowEffects, type OpenProjectCalls } from "../../core/planning/open-project";
import { buildChatImportBody, PAGE_SIZE, readScanReply, toggleSelection, type ChatCandidate, type ChatScanReply } from "./chat-import";

export function useChatImport(effects: Pick<OpenProjectCalls, "dispatchWindowEvent" | "loadRoot"> = windowEffects) {
  const [path, setPath] = useState("");
  const [reply, setReply] = useState<ChatScanReply | null>(null);
  const [selected, setSelected] = useState<ChatCandidate[]>([]);
  const [scanning, setScanning] = useState(false);
  const [creating, setCreating] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [note, setNote] = useState<string | null>(null);
  const opener = useRef(new ProjectOpener());

  const scan = async (offset: number) => {
    const source = path.trim();
    setScanning(true);
    setError(null);
    try {
      setReply(
        readScanReply(await postRoute("chat-import/scan", { offset, limit: PAGE_SIZE, ...(source ? { source_path: source } : {}) })),
      );
    } catch (failure) {
      setError(errorMessage(failure));
    } finally {
      setScanning(false);
    }
  };

  const create = async () => {
    if (creating || selected.length === 0) return;
    setCreating(true);
    setError(null);
    try {
      await opener.current.open(JSON.stringify(selected), () => buildChatImportBody(selected, getInstallId()), {
        create: (body) => postRoute("chat-import/create", body),
        switchSession: (sessionPath) => postRoute("session/switch", { session_path: sessionPath }),
        valuesChanged: () => setNote(VALUES_CHANGED_NOTE),
        ...effects,
      });
    } catch (failure) {
      setError(errorMessage(failure));
      setCreating(false);
    }
  };

  return {
    path,
    setPath,
    reply,
    selected,
    scanning,
    creating,
    error,
    note,
    scanFirst: () => void scan(0),
    scanNext: () => reply?.nextOffset !== undefined && void scan(reply.nextOffset),
    toggle: (candidate: ChatCandidate) => setSelected((s) => toggleSelection(s, candidate)),
    create: () => void create(),
  };
}

export type ChatImport = ReturnType<typeof useChatImport>;
