// "Past chats": turn up to five local chat sessions into a new project.

import { Loader2 } from "lucide-react";
import { storeSelectors, useStore } from "../../core/store";
import { mergeClassNames, ErrorNote, formatTimeAgo, rowKey } from "../../core/ui";
import type { OpenProjectCalls } from "../../core/planning/open-project";
import { FIELD, PRIMARY_BUTTON } from "./bench-kit";
import { SecondaryButton } from "./secondary-button";
import { candidateMetaLine, MAX_SELECTED, noticeText, scanHeader, type ChatCandidate } from "./chat-import";
import { useChatImport, type ChatImport } from "./use-chat-import";

export function ChatImportPanel({ effects }: { effects?: Pick<OpenProjectCalls, "dispatchWindowEvent" | "loadRoot"> }) {
  const chat = useChatImport(effects);
  const { reply } = chat;
  return (
    <div className="flex flex-col gap-3 rounded-lg border border-border bg-card/40 p-4" data-testid="chat-import">
      <h3 className="text-sm font-medium">Turn past chats into a project.</h3>
      <p className="text-xs leading-relaxed text-muted-foreground">
        ZELK looks for local ChatGPT, Claude, and exported transcript files on this machine. Pick up to five sessions; each selected chat
        becomes source material for a clean project intake.
      </p>
      <input
        className={FIELD}
        aria-label="Chat export path"
        placeholder="/path/to/chat export folder, conversations.json, or transcript"
        value={chat.path}
        onChange={(e) => chat.setPath(e.target.value)}
      />
      {chat.note && (
        <p role="status" className="rounded-md border border-border bg-card/40 px-3 py-2 text-xs text-muted-foreground">
          {chat.note}
        </p>
      )}
      <ErrorNote text={chat.error} />
      <div className="flex flex-wrap items-center gap-2">
        <button
          type="button"
          className={mergeClassNames(PRIMARY_BUTTON, "flex items-center gap-1.5")}
          disabled={chat.scanning}
          onClick={chat.scanFirst}
        >
          {chat.scanning && <Loader2 className="h-3 w-3 animate-spin" aria-hidden="true" />}
          {chat.path.trim() === "" ? "Find Past Chats" : "Scan Path"}
        </button>
        {reply?.nextOffset !== undefined && (
          <SecondaryButton disabled={chat.scanning} onClick={chat.scanNext}>
            Next 5
          </SecondaryButton>
        )}
        <span className="ml-auto font-mono text-[11px] text-muted-foreground" data-testid="chat-selected">
          {chat.selected.length}/{MAX_SELECTED} selected
        </span>
      </div>
      {reply && <ScanReplyView chat={chat} />}
      {chat.selected.length > 0 && (
        <div className="flex flex-wrap items-center gap-3 border-t border-border pt-3">
          <button type="button" className={PRIMARY_BUTTON} disabled={chat.creating} onClick={chat.create}>
            {chat.creating ? "Creating..." : "Create project from selected"}
          </button>
          <span className="text-[11px] text-muted-foreground">Opens as a clean factory with its own team, Vault, and audit trail.</span>
        </div>
      )}
    </div>
  );
}

function ScanReplyView({ chat }: { chat: ChatImport }) {
  const reply = chat.reply!;
  const nowMs = useStore(storeSelectors.nowMs);
  const full = chat.selected.length >= MAX_SELECTED;
  return (
    <div className="flex flex-col gap-2">
      <div className="text-[11px] text-muted-foreground daemon-text">
        {scanHeader(reply)}
        {reply.scannedPaths.length > 0 && (
          <span className="block font-mono">
            <bdi>{reply.scannedPaths.slice(0, 2).join(" · ")}</bdi>
          </span>
        )}
      </div>
      {reply.candidates.length === 0 ? (
        <p className="text-sm text-muted-foreground">
          No chat sessions were found. Paste the path to a ChatGPT or Claude export and scan again.
        </p>
      ) : (
        <ul className="flex flex-col gap-1.5" aria-label="Chat sessions">
          {reply.candidates.map((c, i, all) => {
            const picked = chat.selected.some((s) => s.id === c.id);
            return (
              <CandidateRow
                key={rowKey(all, i, "id")}
                candidate={c}
                picked={picked}
                disabled={!picked && full}
                nowMs={nowMs}
                onToggle={() => chat.toggle(c)}
              />
            );
          })}
        </ul>
      )}
      {reply.errors.length > 0 && (
        <div className="rounded-md border border-border px-3 py-2 text-[11px] text-muted-foreground">
          <div className="font-medium text-foreground">Scan notices</div>
          <ul className="mt-1 list-disc pl-4">
            {reply.errors.slice(0, 3).map((e, i) => (
              <li key={i} className="daemon-text">
                <bdi>{noticeText(e)}</bdi>
              </li>
            ))}
          </ul>
        </div>
      )}
    </div>
  );
}

interface CandidateRowProps {
  candidate: ChatCandidate;
  picked: boolean;
  disabled: boolean;
  nowMs: number;
  onToggle(): void;
}

function CandidateRow({ candidate: c, picked, disabled, nowMs, onToggle }: CandidateRowProps) {
  return (
    <li>
      <button
        type="button"
        aria-pressed={picked}
        disabled={disabled}
        data-candidate={c.id}
        className={mergeClassNames(
          "flex w-full min-w-0 items-start gap-3 rounded-md border px-3 py-2 text-left disabled:opacity-50",
          picked ? "border-primary/60 bg-primary/10" : "border-border hover:bg-secondary",
        )}
        onClick={onToggle}
      >
        <span
          className={mergeClassNames(
            "flex h-7 w-7 shrink-0 items-center justify-center rounded-full font-mono text-[10px]",
            picked ? "bg-primary text-primary-foreground" : "bg-secondary text-foreground",
          )}
        >
          {picked ? "OK" : (c.provider ?? "?").charAt(0)}
        </span>
        <span className="min-w-0 flex-1">
          <span className="flex min-w-0 flex-wrap items-baseline gap-x-2">
            <span className="text-xs font-medium daemon-text">
              <bdi>{c.title}</bdi>
            </span>
            <span className="text-[10px] text-muted-foreground">{c.provider}</span>
            <span className="text-[10px] text-muted-foreground">{c.messageCount ?? 0} messages</span>
          </span>
          <span className="line-clamp-2 text-[11px] text-muted-foreground daemon-text">
            <bdi>{c.preview}</bdi>
          </span>
          <span className="block truncate font-mono text-[10px] text-muted-foreground">
            <bdi>{candidateMetaLine(c, nowMs, formatTimeAgo)}</bdi>
          </span>
        </span>
      </button>
    </li>
  );
}
