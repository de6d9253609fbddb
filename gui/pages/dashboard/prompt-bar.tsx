// The prompt bar: a message to the team, one persona, or the help desk, with attachments.

import { Image, Paperclip, Send } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { newLocalId } from "../../core/store/ids";
import type { Persona } from "../../core/store/records";
import { Button, cn } from "../../core/ui";
import { AttachmentList } from "./attachment-list";
import {
  ATTACH_ACCEPT,
  canSend,
  chooseRecipient,
  composeMessage,
  placeholderOf,
  TEAM_TARGET,
  targetLabelOf,
  type Attachment,
  type Recipient,
} from "./prompt";
import { RecipientMenu } from "./recipient-menu";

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
  const [attachments, setAttachments] = useState<Attachment[]>([]);
  const picker = useRef<HTMLInputElement>(null);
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
      const previewUrl =
        file.type.startsWith("image/") && typeof URL.createObjectURL === "function" ? URL.createObjectURL(file) : undefined;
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
      <AttachmentList
        attachments={attachments}
        onRemove={(removed) => {
          release(removed);
          setAttachments((present) => present.filter((x) => x.id !== removed.id));
        }}
      />
      <div className="flex items-center gap-2 rounded-lg border border-border bg-card px-2 py-1.5">
        {!artifact && <RecipientMenu label={label} personas={personas} avatarStyle={avatarStyle} onChoose={setTarget} />}
        <input
          ref={picker}
          type="file"
          multiple
          accept={ATTACH_ACCEPT}
          className="hidden"
          data-testid="file-picker"
          onChange={(e) => pick(e.target.files)}
        />
        <Button
          variant="ghost"
          size="icon"
          className="text-muted-foreground"
          aria-label="Attach files or images"
          onClick={() => openPicker(ATTACH_ACCEPT)}
        >
          <Paperclip className="h-4 w-4" />
        </Button>
        <Button
          variant="ghost"
          size="icon"
          className="text-muted-foreground"
          aria-label="Attach image"
          onClick={() => openPicker("image/*")}
        >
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
