// The files attached to the message being written, each with its size and a remove button.

import { Paperclip, X } from "lucide-react";
import { Button } from "../../core/ui";
import { formatAttachmentSize, type Attachment } from "./prompt";

export interface AttachmentListProps {
  attachments: readonly Attachment[];
  onRemove: (attachment: Attachment) => void;
}

export function AttachmentList({ attachments, onRemove }: AttachmentListProps) {
  if (attachments.length === 0) return null;
  return (
    <ul className="mb-2 flex flex-wrap gap-2">
      {attachments.map((a) => (
        <li key={a.id} className="flex items-center gap-1.5 rounded border border-border bg-card px-2 py-1 text-[11px]">
          {a.previewUrl ? <img src={a.previewUrl} alt="" className="h-5 w-5 rounded object-cover" /> : <Paperclip className="h-3 w-3" />}
          <bdi className="max-w-[10rem] truncate">{a.name}</bdi>
          <span className="text-muted-foreground">{formatAttachmentSize(a.size)}</span>
          <Button variant="ghost" size="bare" className="p-0.5" aria-label={`Remove ${a.name}`} onClick={() => onRemove(a)}>
            <X className="h-3 w-3" />
          </Button>
        </li>
      ))}
    </ul>
  );
}
