// The files attached to the message being written: picked, removed, cleared on send, and
// each image's preview address released once it is no longer shown.

import { useEffect, useRef, useState } from "react";
import { newLocalId } from "../../core/store/ids";
import type { Attachment } from "./prompt";

export interface Attachments {
  attachments: readonly Attachment[];
  add: (files: FileList | null) => void;
  remove: (attachment: Attachment) => void;
  clear: () => void;
}

export function useAttachments(): Attachments {
  const [attachments, setAttachments] = useState<Attachment[]>([]);
  const previews = useRef(new Set<string>());

  useEffect(() => {
    const urls = previews.current;
    return () => urls.forEach((url) => URL.revokeObjectURL(url));
  }, []);

  const release = (attachment: Attachment) => {
    if (!attachment.previewUrl) return;
    URL.revokeObjectURL(attachment.previewUrl);
    previews.current.delete(attachment.previewUrl);
  };

  const add = (files: FileList | null) => {
    const picked = [...(files ?? [])].map((file) => {
      const previewUrl =
        file.type.startsWith("image/") && typeof URL.createObjectURL === "function" ? URL.createObjectURL(file) : undefined;
      if (previewUrl) previews.current.add(previewUrl);
      return { id: newLocalId("att"), name: file.name, type: file.type, size: file.size, previewUrl };
    });
    setAttachments((present) => [...present, ...picked]);
  };

  const remove = (removed: Attachment) => {
    release(removed);
    setAttachments((present) => present.filter((x) => x.id !== removed.id));
  };

  const clear = () => {
    attachments.forEach(release);
    setAttachments([]);
  };

  return { attachments, add, remove, clear };
}
