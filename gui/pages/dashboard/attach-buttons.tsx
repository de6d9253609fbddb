// The prompt bar's two attach buttons over one hidden file picker: any accepted file, or images only.

import { Image, Paperclip } from "lucide-react";
import { useRef } from "react";
import { Button } from "../../core/ui";
import { ATTACH_ACCEPT } from "./prompt";

export function AttachButtons({ onPick }: { onPick: (files: FileList | null) => void }) {
  const picker = useRef<HTMLInputElement>(null);

  const open = (accept: string) => {
    if (!picker.current) return;
    picker.current.accept = accept;
    picker.current.click();
  };

  return (
    <>
      <input
        ref={picker}
        type="file"
        multiple
        accept={ATTACH_ACCEPT}
        className="hidden"
        data-testid="file-picker"
        onChange={(e) => {
          onPick(e.target.files);
          e.target.value = "";
          e.target.accept = ATTACH_ACCEPT;
        }}
      />
      <Button
        variant="ghost"
        size="icon"
        className="text-muted-foreground"
        aria-label="Attach files or images"
        onClick={() => open(ATTACH_ACCEPT)}
      >
        <Paperclip className="h-4 w-4" />
      </Button>
      <Button variant="ghost" size="icon" className="text-muted-foreground" aria-label="Attach image" onClick={() => open("image/*")}>
        <Image className="h-4 w-4" />
      </Button>
    </>
  );
}
