// The prompt bar: a message to the team, one persona, or the help desk, with attachments.

import { ChevronDown, Image, Paperclip, Send, X } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { newLocalId } from "../../core/store/ids";
import type { Persona } from "../../core/store/records";
import { Avatar, Button, cn, FloatingLayer, rowKey, useCloseOnEscape } from "../../core/ui";
import {
  ATTACH_ACCEPT, canSend, chooseRecipient, composeMessage, formatAttachmentSize, HELP_TARGET, placeholderOf, TEAM_TARGET,
  targetLabelOf, type Attachment, type Recipient,
} from "./prompt";

export interface PromptBarProps {
  personas: readonly Persona[];
  chiefOfStaffName: string;
  avatarStyle: string;
  /** The artifact open in the centre panel, with its creator's name. */
  artifact?: { name: string; creator?: string };
  onSend: (recipient: Recipient, text: string) => void;
}

export function PromptBar({ personas, chiefOfStaffName, avatarStyle, artifact, onSend }: PromptBarProps) {
  const [prompt, setPrompt] = useState("");
  const [target, setTarget] = useState<string>(TEAM_TARGET);
  const [menuOpen, setMenuOpen] = useState(false);
  const [menuAnchor, setMenuAnchor] = useState<HTMLDivElement | null>(null);
  const [attachments, setAttachments] = useState<Attachment[]>([]);
  const picker = useRef<HTMLInputElement>(null);
  const menuButton = useRef<HTMLButtonElement>(null);
  useCloseOnEscape(menuOpen, () => setMenuOpen(false), () => menuButton.current);
  const previews = useRef(new Set<string>());

  useEffect(() => {
    const urls = previews.current;
    return () => urls.forEach((url) => URL.revokeObjectURL(url));
  }, []);

  const label = targetLabelOf(target, personas, artifact?.creator);
  const placeholder = placeholderOf({ artifactName: artifact?.name, target, chiefOfStaffName, targetLabel: label });
  const sendable = canSend(prompt, attachments);

  const release = (attachment: Attachment) => {
    if (attachment.previewUrl) {
      URL.revokeObjectURL(attachment.previewUrl);
      previews.current.delete(attachment.previewUrl);
    }
  };

  const send = () => {
    if (!sendable) return;
    const recipient = chooseRecipient({ artifactOpen: !!artifact, artifactCreator: artifact?.creator, target, personas });
    onSend(recipient, composeMessage(prompt, attachments));
    attachments.forEach(release);
    setPrompt("");
    setAttachments([]);
  };

  const pick = (files: FileList | null) => {
    const picked = [...(files ?? [])].map((file) => {
      const previewUrl = file.type.startsWith("image/") && typeof URL.createObjectURL === "function" ? URL.createObjectURL(file) : undefined;
      if (previewUrl) previews.current.add(previewUrl);
      return { id: newLocalId("att"), name: file.name, type: file.type, size: file.size, previewUrl };
    });
    setAttachments((present) => [...present, ...picked]);
    if (picker.current) {
      picker.current.value = "";
      picker.current.accept = ATTACH_ACCEPT;
    }
  };

  const openPicker = (accept: string) => {
    if (!picker.current) return;
    picker.current.accept = accept;
    picker.current.click();
  };

  return (
    <div className="shrink-0 border-t border-border bg-background px-4 py-2">
      {artifact && (
        <div className="mb-1 text-[11px] text-muted-foreground">
          Commenting on <bdi className="text-foreground">{artifact.name}</bdi> routes to <bdi>{artifact.creator ?? chiefOfStaffName}</bdi>
        </div>
      )}
      {attachments.length > 0 && (
        <ul className="mb-2 flex flex-wrap gap-2">
          {attachments.map((a) => (
            <li key={a.id} className="flex items-center gap-1.5 rounded border border-border bg-card px-2 py-1 text-[11px]">
              {a.previewUrl ? <img src={a.previewUrl} alt="" className="h-5 w-5 rounded object-cover" /> : <Paperclip className="h-3 w-3" />}
              <bdi className="max-w-[10rem] truncate">{a.name}</bdi>
              <span className="text-muted-foreground">{formatAttachmentSize(a.size)}</span>
              <Button
                variant="ghost" size="bare" className="p-0.5"
                aria-label={`Remove ${a.name}`}
                onClick={() => {
                  release(a);
                  setAttachments((present) => present.filter((x) => x.id !== a.id));
                }}
              >
                <X className="h-3 w-3" />
              </Button>
            </li>
          ))}
        </ul>
      )}
      <div className="flex items-center gap-2 rounded-lg border border-border bg-card px-2 py-1.5">
        {!artifact && (
          <div ref={setMenuAnchor} className="relative">
            <button
              ref={menuButton}
              type="button"
              aria-haspopup="menu"
              aria-expanded={menuOpen}
              className="flex items-center gap-1 rounded px-2 py-1 text-xs hover:bg-secondary"
              onClick={() => setMenuOpen((o) => !o)}
            >
              <bdi>{label}</bdi>
              <ChevronDown className="h-3 w-3" />
            </button>
            {menuOpen && (
              <FloatingLayer anchor={menuAnchor} placement="top-start" gap={4}>
                <ul role="menu" className="max-h-72 w-64 overflow-y-auto rounded-md border border-border bg-popover p-1 shadow-lg">
                  <li>
                    <Button
                      variant="ghost" size="row" className="flex items-center gap-2"
                      role="menuitem"
                      onClick={() => { setTarget(TEAM_TARGET); setMenuOpen(false); }}
                    >
                      <span className="flex -space-x-1.5">
                        {personas.slice(0, 4).map((p, i, all) => (
                          <Avatar key={rowKey(all, i, "roleCode")} seed={p.name} style={avatarStyle} className="h-4 w-4 bg-secondary ring-1 ring-card" />
                        ))}
                      </span>
                      Everyone
                      {personas.length > 4 && <span className="text-muted-foreground">+{personas.length - 4}</span>}
                    </Button>
                  </li>
                  {personas.map((p, i, all) => (
                    <li key={rowKey(all, i, "roleCode")}>
                      <Button
                        variant="ghost" size="row" className="flex items-center gap-2"
                        role="menuitem"
                        onClick={() => { setTarget(p.roleCode); setMenuOpen(false); }}
                      >
                        <Avatar seed={p.name} style={avatarStyle} className="h-4 w-4 bg-secondary" />
                        <bdi>{p.name}</bdi>
                        <bdi className="truncate text-muted-foreground">{p.title}</bdi>
                      </Button>
                    </li>
                  ))}
                  <li>
                    <Button
                      variant="ghost" size="row"
                      role="menuitem"
                      onClick={() => { setTarget(HELP_TARGET); setMenuOpen(false); }}
                    >
                      Ask about ZELK
                    </Button>
                  </li>
                </ul>
              </FloatingLayer>
            )}
          </div>
        )}
        <input ref={picker} type="file" multiple accept={ATTACH_ACCEPT} className="hidden" data-testid="file-picker" onChange={(e) => pick(e.target.files)} />
        <Button variant="ghost" size="icon" className="text-muted-foreground" aria-label="Attach files or images" onClick={() => openPicker(ATTACH_ACCEPT)}>
          <Paperclip className="h-4 w-4" />
        </Button>
        <Button variant="ghost" size="icon" className="text-muted-foreground" aria-label="Attach image" onClick={() => openPicker("image/*")}>
          <Image className="h-4 w-4" />
        </Button>
        <input
          type="text"
          aria-label="Prompt"
          value={prompt}
          placeholder={placeholder}
          className="min-w-0 flex-1 bg-transparent text-sm outline-none placeholder:text-muted-foreground"
          onChange={(e) => setPrompt(e.target.value)}
          onKeyDown={(e) => {
            if (e.key === "Enter" && !e.nativeEvent.isComposing) {
              e.preventDefault();
              send();
            }
          }}
        />
        <button
          type="button"
          aria-label="Send"
          disabled={!sendable}
          className={cn("rounded-md p-1.5", sendable ? "bg-primary text-primary-foreground" : "text-muted-foreground opacity-50")}
          onClick={send}
        >
          <Send className="h-4 w-4" />
        </button>
      </div>
    </div>
  );
}
